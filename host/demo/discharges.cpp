/*
 * Fills two tables from the discharged patients in one batch: Egresos and, by centre and month,
 * CtrolBajas. The pairs of centre and month that had a discharge are gathered on the way, and the
 * pairs left over then get a record that says there were none.
 */
#include "platform/dictionary/discharges.h"

#include <set>

#include "host/demo/batch.h"
#include "host/demo/catalogue.h"
#include "host/demo/subjects.h"

namespace dialisis::demo {
namespace {

void record(Batch& batch, const Patient& patient) {
  patient.identify(EGR);
  EGR.TipoEgreso = kEgresoInformado;
  EGR.Fecha = patient.discharge;
  EGR.MotivoEgreso = patient.dischargeReason;
  batch.add(Egresos);
}

void declare(Batch& batch, const Patient& patient) {
  CTR5.Periodo = patient.discharge.firstOfMonth();
  CTR5.FECHA = patient.discharge;
  CTR5.Centro = patient.CodigoCentro;
  CTR5.NROAFILIADO = patient.NroAfiliado;
  CTR5.CODIGOMUTUAL = patient.CodigoMutual;
  CTR5.Letra = patient.Letra;
  CTR5.NOMBRE = patient.NOMBRE;
  CTR5.MotivoEgreso = patient.dischargeReason;
  // Reasons count from 1, so reason 1 is the list's first entry and 0 would read before it.
  std::string reason = kDischargeReasons[patient.dischargeReason - 1];
  if (patient.dischargeReason == kChangeOfCentre) {
    CTR5.DetalleEgreso = "212 Instituto Renal de las Sierras";
    reason += " - " + CTR5.DetalleEgreso.str();
  }
  CTR5.MOTEGRESONOMBRE = reason;
  batch.add(CtrolBajas);
}

void declareNone(Batch& batch, int16_t centre, Date month) {
  CTR5.Periodo = month;
  CTR5.Centro = centre;
  CTR5.MOTEGRESONOMBRE = "SIN BAJAS DURANTE EL PERIODO";
  batch.add(CtrolBajas);
}

}  // namespace

Code writeDischarges(const Clinic& clinic) {
  Batch batch({Egresos, CtrolBajas});
  std::set<std::pair<int16_t, Date>> declared;
  for (const Patient& patient : clinic.patients) {
    if (patient.discharge.empty()) continue;
    record(batch, patient);
    declare(batch, patient);
    // Keyed by the first of the month, as Periodo is, so two discharges in one month make one
    // pair. The lookup below matches only if clinic.months holds first days too.
    declared.emplace(patient.CodigoCentro, patient.discharge.firstOfMonth());
  }
  for (const Date month : clinic.months) {
    for (const int16_t centre : {kMainCentre, kSmallCentre}) {
      if (!declared.contains({centre, month})) declareNone(batch, centre, month);
    }
  }
  return batch.commit();
}

}  // namespace dialisis::demo
