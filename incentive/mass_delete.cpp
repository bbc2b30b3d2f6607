/*
 * Deletes one insurer's records of a month in every centre, after a question whose default is No.
 * deleteMonth() asks first and only then begins the transaction, so none is open while the user
 * decides. processAndCommit() then removes record by record and commits, or rolls back.
 */
#include "incentive/mass_delete.h"

#include "platform/data/transaction.h"

namespace dialisis {
namespace {

// The list shows one centre only, so the question tells of the records that it does not show.
bool confirmDelete(const Month& month) {
  View others(PROVLAB);
  int64_t unseen = 0;
  // Without the count the question would hide part of what is deleted, so a failed one is taken as
  // a No.
  if (failed(others.open(&PROVLAB.KeyPeriodo, month.filter(Month::OtherCentres))) ||
      failed(others.count(unseen))) {
    AVISOESTANDARTEXTO(AVISO_ERRORLECTURA, PROVLAB.label());
    return false;
  }
  std::string text =
      "A continuación SE ELIMINARÁN TODOS los registros encontrados sobre la cobertura/periodo especificados ..";
  if (unseen > 0) {
    text += "|Registros de OTROS CENTROS que también se eliminarán: " + std::to_string(unseen);
  }
  return confirm({.text = text + "||ESTÁ UD. DE ACUERDO ?",
                  .title = "ATENCIÓN !!!",
                  .yes = "CONTINUAR",
                  .no = "DECLINAR",
                  .byDefault = BUTTON_NO,
                  .noFirst = true});
}

}  // namespace

void deleteMonth(Procedure& window, const Month& month) {
  if (!confirmDelete(month)) return;
  Transaction transaction;
  if (failed(transaction.begin({PROVLAB}))) {
    return window.PROC_DESHACERYSALIR(
        "Error al loguear tabla para efectivizar el proceso solicitado....");
  }
  const auto remove = []() -> Failure {
    if (failed(PROVLAB.remove())) return "Error al eliminar registro.. El proceso abortará..";
    return {};
  };
  // The message waits for true, which comes only once the commit has succeeded.
  if (processAndCommit(window, transaction, month.filter(Month::EveryCentre), remove)) {
    message("PROCESO FINALIZADO..");
  }
}

}  // namespace dialisis
