/*
 * Adds one to a counter in the ControlPos55 record of a period, association and centre, creating
 * that record when there is none. countPositive picks the counter in CON6, raise changes it within
 * its own transaction, and a failure text makes the form undo and leave.
 */
#include "incentive/positive_counts.h"

#include "frame/centre.h"
#include "platform/data/transaction.h"
#include "platform/dictionary/centres.h"
#include "platform/dictionary/incentive_companions.h"
#include "platform/dictionary/incentives.h"

namespace dialisis {
namespace {

// Refers into CON6 itself, so the counter can be picked before the lookup and still be raised on
// what the lookup read. Whatever is neither kHbsag nor kAntiVHC counts as HIV, so HCB must not be
// passed.
int32_t& counterOf(Serology serology, bool added) {
  if (serology == kHbsag) return added ? CON6.HbsagAgregados : CON6.HbsagModificados;
  if (serology == kAntiVHC) return added ? CON6.AntiVHCAgregados : CON6.AntiVHCModificados;
  return added ? CON6.AntiHIVAgregados : CON6.AntiHIVModificados;
}

// Gives the text of its failure, or nothing.
std::optional<std::string> raise(int32_t& counter) {
  Transaction transaction;
  if (failed(transaction.begin({ControlPos55, Centros}))) {
    return "Error al loguear archivo de Control de Positivos ... ABORTANDO";
  }
  // Has to come before the lookup, whose key needs CEN.CodigoAsociacion.
  if (failed(readCentre())) return "Error al localizar Centro ... ABORTANDO";

  Code code = ControlPos55.lookUp(ControlPos55.PerAsocCtro,
                                  {PAM5.Periodo, CEN.CodigoAsociacion, PAM5.CodigoCentro});
  // Only RecordNotFound leads to an add. Any other failure skips both writes and ends in the
  // update's error text.
  const bool isFirst = code == Code::RecordNotFound;
  CON6.Periodo = PAM5.Periodo;
  CON6.Asociacion = CEN.CodigoAsociacion;
  CON6.Centro = PAM5.CodigoCentro;
  ++counter;
  if (isFirst) {
    code = ControlPos55.add();
  } else if (!failed(code)) {
    code = ControlPos55.put();
  }
  if (!failed(code) && !failed(transaction.commit())) return std::nullopt;
  return isFirst ? "Error al agregar registro de Control de Positivos ... ABORTANDO"
                 : "Error al ACTUALIZAR registro de Control de Positivos ... ABORTANDO";
}

}  // namespace

bool countPositive(Form& form, Serology serology) {
  const std::optional<std::string> failure = raise(counterOf(serology, form.isInsert()));
  if (failure) form.PROC_DESHACERYSALIR(*failure);
  return !failure;
}

}  // namespace dialisis
