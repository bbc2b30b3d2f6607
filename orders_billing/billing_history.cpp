/*
 * Shows the invoices already moved to history, with the lines of the selected one beneath, and
 * runs the transfer that moves more of them there. Selecting a header calls followHeader(), which
 * filters the lower list by the FAC5 record then in the buffer. The filter controls and the upper
 * list share `choice_`, while the transfer reports through `progress_`, which is bound to controls
 * on the window. An error in reading or in the transfer is reported and ends the window.
 */
#include "orders_billing/billing_history.h"

#include <utility>

#include "frame/browse.h"
#include "orders_billing/billing_codes.h"
#include "orders_billing/history_filters.h"
#include "orders_billing/invoice_transfer.h"
#include "platform/dictionary/insurers.h"
#include "platform/dictionary/invoices.h"
#include "platform/dictionary/other_programs.h"

namespace dialisis {
namespace {

// The text never changes, but its value depends on the FAC5 record in the buffer, so it has to be
// set again whenever another header is selected.
const Filter kLinesOfHeader{"(FAC14:Codigo = FAC5:Codigo)"};

ListKnobs linesKnobs() {
  return {.title = "CUERPO DE FACTURACIÓN (HISTÓRICOS)",
          .file = HFacCue,
          .orders = {{HFacCue.KeyNombre, LOCALIZADOR_PASO}},
          .filter = kLinesOfHeader,
          .columns = {{"Nro Afiliado", FAC14.CODIGOAFILIADO, "@n_14"},
                      {"Nombre", FAC14.NOMBRE, "@s50"},
                      {"Tipo Dial", [] { return billedModality(FAC14); }, "@s10"},
                      {"Ses.", FAC14.SESIONES, "@n_2b"},
                      {"Importe", FAC14.IMPORTE, "@n20.2"}}};
}

// The four voucher numbers share one picture and stand under one common heading, next to the
// voucher's letter.
Column voucher(std::string heading, Ref number) {
  return Column(std::move(heading), number, "@p####-########p").under("Comprobantes");
}

// The captions go by position, so the retry button reads "CONTINUAR", and BUTTON_RETRY is the
// answer that means go on. Abort is the default, so a hasty Enter does not start the transfer.
bool confirmTransfer() {
  beep();
  return message(
             {.text =
                  "Este proceso transferirá los registros de facturación a archivos históricos HASTA LA FECHA INDICADA."
                  "|Las VENTAJA PRINCIPAL de realizar este proceso radica en que el acceso a la facturación se verá notablemente acelerada, mejorando la performance del sistema.",
              .title = "ATENCIÓN",
              .icon = MessageIcon::Exclamation,
              .buttons = BUTTON_ABORT | BUTTON_RETRY,
              .defaultButton = BUTTON_ABORT,
              .captions = ",,,ABORTAR,CONTINUAR"}) == BUTTON_RETRY;
}

class BillingHistory {
 public:
  void run();

 private:
  ListKnobs headersKnobs();
  std::string insurerName();
  Control transferControls();
  Control exitButton();

  void followHeader();
  void failReading(const KeyedFile& file);
  void transfer();

  // Declared above window_, because headersKnobs() runs while window_ is built and takes the
  // filter and the hot fields from here. window_ in turn precedes lines_ and filters_, which are
  // built on it.
  InvoiceChoice choice_;
  // The header whose lines are listed.
  int32_t listedCode_ = 0;
  Date historiarHasta_;
  TransferProgress progress_;
  const Control transferButton_ =
      button("HISTORIAR &INFORMACIÓN", [this] { transfer(); }).icon(Icon::Run);

  Browse window_{headersKnobs()};
  RecordList lines_{window_, linesKnobs()};
  HistoryFilters filters_{window_, choice_};
};

ListKnobs BillingHistory::headersKnobs() {
  return {
      .title = "Histórico de Facturacion",
      .file = FactCabH,
      .files = {AliasMutuales, Complementos, FacCue, FactCab, HFacCue, Mutuales, Parametros},
      .filter = choice_.filter(),
      .columns = {{"Periodo", FAC5.Periodo, "@d14b"},
                  Column("", FAC5.Cobertura, "@n_4").under("Cobertura"),
                  Column(
                      "", [this] { return insurerName(); }, "@s20")
                      .under("Cobertura"),
                  {"Cap", FAC5.TOTALCAPITAS, "@n_3"},
                  Column(
                      "T", [] { return voucherLetter(FAC5.TipoComprobante); }, "@s1")
                      .under("Comprobantes"),
                  voucher("Comp 1", FAC5.NROCOMPROBANTE),
                  voucher("Comp.2", FAC5.NROCOMPROBANTEDOS),
                  voucher("Comp 3", FAC5.NROCOMPTRAS1),
                  voucher("Comp.4", FAC5.NROCOMPTRAS2),
                  {"Total", FAC5.TOTAL, "@n20.2"},
                  {"Presentación", [] { return presentationText(FAC5.Presentacion); }, "@s3"},
                  {"Presentacion", FAC5.Presentacion, "@n3"},
                  {"Codigo", FAC5.Codigo, "@n_10"}},
      .hot = {choice_.periodo, choice_.mutual, choice_.presentacion, choice_.nombrePresentacion},
      .onNewSelection = [this] { followHeader(); }};
}

// Runs as a column's value, so it can be called again after a failed read has closed the window;
// the first test then stops any further reading. An insurer that is not found is no error, and
// only other failures reach failReading().
std::string BillingHistory::insurerName() {
  if (window_.hasLeft()) return "";
  const Code code = Mutuales.lookUp(Mutuales.KeyCodigoMutual, {FAC5.Cobertura});
  if (failed(code) && code != Code::RecordNotFound) failReading(Mutuales);
  return MUT.NOMBRE.str();
}

Control BillingHistory::transferControls() {
  return row({entry("&Historiar Hasta Fecha (INCLUSIVE):", historiarHasta_, "@d17b"),
              transferButton_, progress(progress_.pulse).name("Avance"),
              display("Registros transferidos:", progress_.registrosTransferidos, "@n_10")});
}

// Unlike the close box, it takes back the answer that the insurers' pick list left.
Control BillingHistory::exitButton() {
  return window_.exitButton().onAccept([this] {
    window_.response = RESP_CANCELADO;
    window_.close();
  });
}

void BillingHistory::run() {
  // Read before any control is built: if it fails, the window is left without being run.
  if (failed(filters_.readPresentations())) return failReading(Complementos);
  const std::string headersTitle = "CABEZAL DE FACTURACIÓN (HISTÓRICOS)";
  // Named as its heading reads, like the lines under it, rather than after the window.
  const Control headers = window_.list.control().lines(8).name(headersTitle);
  const Control lines = lines_.control().lines(8);
  const Control insurer = filters_.insurer.control();
  const Control transferring = transferControls();
  // Captures the controls of run() by reference. They exist until window_.run() returns, so this
  // handler must not be called later than that.
  window_.onOpen = [&] {
    // The presentation is chosen after the transfer's controls, though it stands with the filters.
    window_.setTabOrder({headers, filters_.buttons, insurer, filters_.period, lines,
                         window_[historiarHasta_], transferButton_, filters_.presentation});
    lines_.start();
  };
  window_.run(
      column({row({insurer, filters_.period, filters_.presentation, stretch(), filters_.buttons}),
              heading(headersTitle), headers, heading(lines_.knobs().title), lines,
              row({transferring, stretch(), exitButton()})}));
}

// exchange() stores the new code and returns the old one, so one line both compares and remembers.
// With 120 listed, selecting 121 starts its lines at the top, while reading 120 again keeps the
// current row. The filter is set in both cases, since the lines themselves may have changed.
void BillingHistory::followHeader() {
  const bool sameHeader = std::exchange(listedCode_, FAC5.Codigo) == FAC5.Codigo;
  lines_.setFilter(kLinesOfHeader, sameHeader ? RecordList::CurrentRow : RecordList::Top);
}

void BillingHistory::failReading(const KeyedFile& file) {
  // Once the window has been left, further errors stay silent, so one fault does not bring a row
  // of messages.
  if (window_.hasLeft()) return;
  AVISOESTANDARTEXTO(AVISO_ERRORLECTURA, file.label());
  window_.leave();
}

void BillingHistory::transfer() {
  if (!confirmTransfer()) return;
  // The question comes before this test. An empty date ends the attempt with the focus on the
  // entry, and pressing the button again asks once more.
  if (historiarHasta_.empty()) {
    message("Indique hasta que fecha desea historiar su facturación ....");
    return window_[historiarHasta_].focus();
  }
  // A returned text means failure and an empty optional means success. After a failure the lists
  // are not read again, because the window is undone and left.
  if (const std::optional<std::string> failure = transferInvoices(historiarHasta_, progress_)) {
    reportFailure(*failure);
    return window_.PROC_DESHACERYSALIR();
  }
  message("PROCESO FINALIZADO");
  // The headers are read before the lines, whose filter depends on the header that is then in
  // FAC5.
  window_.list.BRW_RELEERACTUAL();
  lines_.BRW_RELEERACTUAL();
}

}  // namespace

void HISTORIARFACTURACION() { BillingHistory().run(); }

}  // namespace dialisis
