/*
 * Runs the window that lists the centre's result records and starts the monthly tasks on them. The
 * period and the insurer entered at the top are the shared state: month() packs them at the moment
 * a task starts, after the task has checked that both are filled in. Only filter() and showAll()
 * set the list's filter, so the entries can differ from what is listed. Tasks that may disturb the
 * record buffer end in refresh(). Some choices also travel to other procedures through the global
 * `Loc`.
 */
#include "frame/browse.h"
#include "frame/centre.h"
#include "frame/code_lookup.h"
#include "incentive/billing_labs.h"
#include "incentive/confederation.h"
#include "incentive/imports.h"
#include "incentive/locals.h"
#include "incentive/mass_delete.h"
#include "incentive/notices.h"
#include "incentive/results.h"
#include "platform/dictionary/centres.h"
#include "platform/dictionary/incentive_companions.h"
#include "platform/dictionary/incentives.h"
#include "platform/dictionary/insurers.h"

namespace dialisis {
namespace {

// A text that the list evaluates against the record and the global account, so the names in it are
// not checked when the program is compiled.
const Filter kWholeCentre{"PAM5:CodigoCentro = Glo:Cuenta"};

// The processes work on the two entries as they stand, not on the filter in force.
class ResultsList {
 public:
  void run();

 private:
  ListKnobs knobs();
  Control content();
  Control taskButtons();
  void open();

  // Each is false, after showing `text`, while its entry is empty.
  bool requireInsurer(std::string text);
  // Both checks also put the focus on the missing entry, so a caller has only to return when it
  // gets false.
  bool requirePeriod(std::string text);

  void filter();
  void showAll();
  bool prepareInsert();
  void exportMonth();
  void printMonth();
  void printYear();
  void updateBilling();
  void deleteAll();
  // The processes leave other records in the buffer, and may have closed the window.
  void refresh();
  // Built anew on each call, so a task gets the entries as they are at that moment. Callers check
  // both entries first.
  Month month() const { return {periodo_, codCobertura_}; }

  // Its picture makes it the first day of a month.
  Date periodo_;
  // Starts on kPami while the list starts on kWholeCentre, so the first view is not limited to
  // this insurer until filter() runs. 0 stands for no insurer: showAll() sets it, and the monthly
  // tasks refuse it.
  int16_t codCobertura_ = kPami;
  int32_t total_ = 0;
  // knobs() runs here, during construction, and binds periodo_, codCobertura_ and total_, so those
  // must be declared above. insurer_ is built later and may be used only inside the onHotRestored
  // lambda, never directly in knobs().
  Browse window_{knobs()};
  CodeLookup insurer_{
      {.prompt = "C&obertura:", .code = codCobertura_, .picture = "@n_8b", .table = insurers()}};
  // The two filter buttons are members because content() places them and open() needs the same
  // controls for the tab order.
  const Control filterButton_ = button("&Filtrar", [this] { filter(); }).icon(Icon::Filter);
  const Control allButton_ = button("&Ver Todos", [this] { showAll(); });
};

ListKnobs ResultsList::knobs() {
  return {.title = "DIÁLISIS - Integración de datos",
          .file = PROVLAB,
          .files = {Centros, Mutuales, PacLab, TEMPRLAB},
          .orders = {{PROVLAB.KeyPaciente, LOCALIZADOR_INCREMENTAL, "Orden: Paciente"},
                     {PROVLAB.KeyPeriodo, LOCALIZADOR_INCREMENTAL, "Orden: Periodo"}},
          .filter = kWholeCentre,
          .columns =
              {{"Cobertura", PAM5.CodigoMutual, "@n_4"},
               Column("Periodo", PAM5.Periodo, "@d14").aligned(Align::Right),
               Column("Fecha", PAM5.FECHA, "@d6b").aligned(Align::Right).headed({Align::Left, 7}),
               Column("", PAM5.NROAFILIADO, "@n_14").under("Paciente", {Align::Left, 45}),
               Column("", PAM5.NOMBREPAC, "@s50").under("Paciente")},
          .hot = {periodo_, codCobertura_},
          .onHotRestored = [this] { insurer_.show(); },
          .total = &total_,
          .form = UPINC,
          .beforeInsert = [this] { return prepareInsert(); },
          .remove = "&Borrado Individual"};
}

Control ResultsList::content() {
  // Accepting the entry also records the period in Loc.UltimoPeriodo. open() empties that first,
  // so a period left from an earlier window does not carry over.
  const Control period =
      entry("&Periodo:", periodo_, "@d14b").onAccept([this] { Loc.UltimoPeriodo = periodo_; });
  // Laid out in the order that Tab takes: the period and "Filtrar" first, the insurer beside the
  // list's orders.
  const Control list = column(
      {row({window_.list.orderTabs(), stretch(), insurer_.control()}), window_.list.control()});
  return column({row({allButton_, period, filterButton_, stretch()}), row({list, taskButtons()}),
                 window_.buttons({display("Total registros:", total_, "@n_5").width(7)})});
}

// The buttons with a lambda run a method of this class. Those given a procedure name pass it
// nothing: the mass import, for one, asks for its own period, centre and insurer.
Control ResultsList::taskButtons() {
  return column({
      button("&Exportar Confederación", [this] { exportMonth(); }).icon(Icon::Export),
      button("&Imprimir / Exportar a Excel", [this] { printMonth(); }).icon(Icon::Print),
      button("Act&ualizar Laboratorios (Facturación)", [this] { updateBilling(); }).icon(Icon::Run),
      button("       I&nforme Anual", [this] { printYear(); }).icon(Icon::Print),
      button("Borrado &Masivo", [this] { deleteAll(); }).icon(Icon::Delete),
      button("Importación Masiva &Resultados", IMPMASIVAINCENTIVOS).icon(Icon::Import),
      stretch(),
      button("Req. (Parte &1)", WINREQUERIMIENTOS).icon(Icon::Help),
      button("Req. (Parte &2)", WINREQUERIMIENTOS2).icon(Icon::Help),
      button("&LEER !!", WINLEER).icon(Icon::Help),
  });
}

void ResultsList::run() {
  // Without the centre's data no window opens at all. onOpen has to be set before window_.run(),
  // which builds on the controls from content().
  if (failed(readCentre())) return message("Error al localizar datos del centro ... ABORTANDO");
  window_.onOpen = [this] { open(); };
  window_.run(content());
}

void ResultsList::open() {
  window_.setTabOrder({allButton_, window_[periodo_], filterButton_, window_.list.orderTabs(),
                       insurer_.entry, insurer_.button, window_.list.control(),
                       window_.insertButton, window_.changeButton, window_.deleteButton});
  window_.list.control().focus();
  Loc.UltimoPeriodo = {};
  makeConfederationFolders();
  insurer_.show();
}

bool ResultsList::requireInsurer(std::string text) {
  if (codCobertura_ != 0) return true;
  message(std::move(text));
  insurer_.entry.focus();
  return false;
}

bool ResultsList::requirePeriod(std::string text) {
  if (!periodo_.empty()) return true;
  message(std::move(text));
  window_[periodo_].focus();
  return false;
}

void ResultsList::filter() {
  if (!requirePeriod("Ingrese Periodo ...") || !requireInsurer("Ingrese Cobertura...")) return;
  window_.list.setFilter(month().filter());
}

void ResultsList::showAll() {
  periodo_ = {};
  codCobertura_ = 0;
  window_.list.setFilter(kWholeCentre);
}

// Only the insurer is required, since a new record may be of any period as far as this check goes.
// The choice reaches the form through Loc.CoberturaElegida, which stays as it was when the
// insertion is refused.
bool ResultsList::prepareInsert() {
  if (codCobertura_ == 0) {
    message("Especifique Cobertura ...");
    return false;
  }
  Loc.CoberturaElegida = codCobertura_;
  return true;
}

void ResultsList::exportMonth() {
  if (!requireInsurer("Ingrese Cobertura ...")) return;
  if (periodo_.empty()) return message("Ingrese Periodo a exportar...");
  if (!confirm("Se generará un archivo correspondiente al periodo: " + format(periodo_, "@d14") +
               "||ESTÁ UD. DE ACUERDO ?")) {
    // Declining puts the user back on the period, the value that the question has just shown, and
    // nothing is exported.
    return window_[periodo_].focus();
  }
  exportToConfederation(window_, month());
  refresh();
}

void ResultsList::printMonth() {
  if (!requireInsurer("Ingrese Cobertura") || !requirePeriod("Ingrese Periodo a imprimir..."))
    return;
  IMPINC55EXCEL(periodo_, codCobertura_);
  refresh();
}

// Takes centre, insurer and patient from the record in the PAM5 buffer, not from the two entries,
// and so requires neither. The c_str() pointers are good only for the length of the call.
void ResultsList::printYear() {
  INFORMEANUALLABS(PAM5.CodigoCentro, PAM5.CodigoMutual, PAM5.NROAFILIADO.toDouble(),
                   PAM5.Letra.str().c_str(), PAM5.NOMBREPAC.str().c_str());
  refresh();
}

void ResultsList::updateBilling() {
  // The question comes before the checks, and && stops at the first missing entry, so only one
  // such message appears at a time.
  if (confirmBillingUpdate() && requireInsurer("Ingrese Cobertura...") &&
      requirePeriod("Ingrese Periodo a actualizar...")) {
    updateBillingLabs(window_, month());
  }
}

// After showAll() both entries are empty, so this stops at the insurer and deleteMonth() never
// gets an empty month.
void ResultsList::deleteAll() {
  if (codCobertura_ == 0) return message("Indique la cobertura ..");
  if (periodo_.empty()) return message("Indique el periodo ..");
  deleteMonth(window_, month());
  refresh();
}

void ResultsList::refresh() {
  if (!window_.hasLeft()) window_.list.refresh();
}

}  // namespace

void BROWSEINC() { ResultsList().run(); }

}  // namespace dialisis
