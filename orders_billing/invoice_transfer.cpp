#include "orders_billing/invoice_transfer.h"

#include "frame/pass.h"
#include "platform/data/transaction.h"
#include "platform/dictionary/billing_lines.h"
#include "platform/dictionary/invoices.h"

namespace dialisis {
namespace {

constexpr int kFullBar = 100;

// A live file and its history, with the text for each way in which moving a record can fail.
struct Archive {
  KeyedFile& live;
  KeyedFile& history;
  const char* cannotRead;
  const char* cannotAdd;
  const char* cannotRemove;
};

const Archive kLines{
    FacCue, HFacCue, "Error al leer información cuerpo de facturación ... el proceso abortará",
    "Error al transferir información cuerpo de facturación ... el proceso abortará",
    "Error al ELIMINAR INFORMACIÓN cuerpo de facturación ... el proceso abortará"};

const Archive kHeaders{FactCab, FactCabH,
                       "Error al leer Cabezal de facturación ... el proceso abortará",
                       "Error al transferir Cabezal de facturación ... el proceso abortará",
                       "Error al ELIMINAR Cabezal de facturación ... el proceso abortará"};

class Transfer {
 public:
  explicit Transfer(TransferProgress& progress) : progress_(progress) {}
  std::optional<std::string> run(Date until);

 private:
  Code moveInvoice();
  Code moveRecord(const Archive& archive);
  // Keeps the text of the first failure, which is the one nearest to its cause.
  Code blame(Code code, const char* text);

  TransferProgress& progress_;
  std::optional<std::string> failure_;
};

std::optional<std::string> Transfer::run(Date until) {
  Transaction transaction;
  if (failed(transaction.begin({HFacCue, FactCabH, FactCab, FacCue}))) {
    return "Error al loguear tablas para realizar el proceso solicitado ... Re-inténtelo en unos segundos";
  }
  progress_.registrosTransferidos = 0;
  const Filter due{"FAC:FechaEmision <= Loc:HistoriarHasta and FAC:Centro = GLO:Cuenta",
                   {{"Loc:HistoriarHasta", until}}};
  const Code code =
      forEachRecord(FactCab, &FactCab.KeyFechaEmision, due, [this] { return moveInvoice(); });
  if (failed(blame(code, kHeaders.cannotRead))) return failure_;
  if (failed(transaction.commit())) {
    return "Error al grabar la facturación transferida ... el proceso abortará";
  }
  return std::nullopt;
}

// The lines follow the header's code alone, whatever their own centre.
Code Transfer::moveInvoice() {
  Code code = forEachRecord(FacCue, &FacCue.KeyCodigoRelacion, {"FAC1:Codigo = FAC:Codigo"},
                            [this] { return moveRecord(kLines); });
  if (failed(blame(code, kLines.cannotRead))) return code;
  code = moveRecord(kHeaders);
  if (!failed(code)) ++progress_.registrosTransferidos;
  return code;
}

// As stored, not through the buffers: the billing program's values must arrive unaltered.
Code Transfer::moveRecord(const Archive& archive) {
  progress_.pulse = progress_.pulse < kFullBar ? progress_.pulse + 1 : 0;
  const Code code = blame(archive.history.addCopyOf(archive.live), archive.cannotAdd);
  return failed(code) ? code : blame(archive.live.remove(), archive.cannotRemove);
}

Code Transfer::blame(Code code, const char* text) {
  if (failed(code) && !failure_) failure_ = text;
  return code;
}

}  // namespace

std::optional<std::string> transferInvoices(Date until, TransferProgress& progress) {
  return Transfer(progress).run(until);
}

}  // namespace dialisis
