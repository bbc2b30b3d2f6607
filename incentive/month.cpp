/*
 * Selects a month's records by insurer, period and centre, and runs a step over them inside a
 * transaction that the caller has begun.
 */
#include "incentive/month.h"

#include "frame/pass.h"

namespace dialisis {

Filter Month::filter(Centres centres) const {
  std::string text = "PAM5:CodigoMutual = Loc:CodCobertura and PAM5:Periodo = Loc:Periodo";
  if (centres == CentreInUse) text += " and PAM5:CodigoCentro = GLO:Cuenta";
  if (centres == OtherCentres) text += " and PAM5:CodigoCentro <> GLO:Cuenta";
  return {text, {{"Loc:CodCobertura", cobertura}, {"Loc:Periodo", periodo}}};
}

bool processAndCommit(Procedure& window, Transaction& transaction, const Filter& records,
                      const std::function<Failure()>& step, const std::vector<Ref>& taken) {
  Failure failure;
  const Code code = forEachRecord(
      PROVLAB, &PROVLAB.KeyPeriodo, records,
      [&] {
        failure = step();
        return failure ? lastError().code : Code::Ok;
      },
      taken);
  // The step's own text goes first. InvalidValue without one comes from the check of `taken`,
  // whose message names record and field. The commit is tried only after a pass without failure.
  if (failure) {
    window.PROC_DESHACERYSALIR(*failure);
  } else if (code == Code::InvalidValue) {
    window.PROC_DESHACERYSALIR(lastError().message);
  } else if (failed(code) || failed(transaction.commit())) {
    window.PROC_ERRORTRANSACCION();
  }
  return !window.hasLeft();
}

}  // namespace dialisis
