/*
 * Writes the dialysis records of the demonstration in one batch: a PAC5 row for each patient, a
 * DAT row for each month of treatment and PAC51 rows for the sessions of the latest months. The
 * loops check no errors, since Batch ignores further records after a failure and commit() returns
 * it. The fields are set anew for each row because add() clears the buffer.
 */
#include "platform/dictionary/dialysis.h"

#include "host/demo/batch.h"
#include "host/demo/results.h"
#include "host/demo/subjects.h"

namespace dialisis::demo {
namespace {

// Sessions are a dozen rows a month for each patient, so only the latest are kept.
constexpr int kMonthsOfSessions = 24;

void addMonth(Batch& batch, const Patient& patient, Date month) {
  const IncRecord results = resultsOf(patient, month);
  patient.identify(DAT);
  DAT.PERIODO = month;
  DAT.Hipotensiones = patient.dice(Subject::Dialysis, month).percent(15) ? 1 : 2;
  DAT.Hemoglobina = results.Hemoglobina;
  DAT.KTV = results.KTV;
  DAT.Calcio = results.Calcemia;
  DAT.Fosforo = results.Fosfatemia;
  // A haemoglobin of 11.2 is 2.8 short of 14, which rounds to 3 and gives 6000.
  DAT.Eritropoyetina = (14 - results.Hemoglobina).rounded(0) * 2000;
  DAT.EvolucionMensual = patient.evolutionIn(month);
  batch.add(DatosDialisis);
}

void addSessions(Batch& batch, const Patient& patient, Date month) {
  Dice dice = patient.dice(Subject::Sessions, month);
  int16_t number = 0;
  for (const Date day : patient.sessionsIn(month)) {
    PAC51.Codigo = patient.serial;
    PAC51.Periodo = month;
    PAC51.Fecha = day;
    // Starts again from 1 each month.
    PAC51.NroSesion = ++number;
    PAC51.PesoFinal = patient.dryWeight + dice.tenths(0, 0.4);
    // Built on the final weight, which therefore has to be set first: 70.2 plus 2 gives 72.2.
    PAC51.PesoInicio = PAC51.PesoFinal + dice.tenths(1.2, 3.4);
    PAC51.TAInicioMaxima = dice.between(12, 16) * 10;
    PAC51.TAInicioMinima = dice.between(7, 9) * 10;
    PAC51.TAFinalMaxima = dice.between(10, 14) * 10;
    PAC51.TAFinalMinima = dice.between(6, 8) * 10;
    PAC51.ChequeoFiltro = dice.percent(10) ? 2 : 1;
    // Otherwise the field stays as add() cleared it.
    if (dice.percent(12)) PAC51.Observaciones = "Calambres en la última hora";
    batch.add(PacSesionesMov);
  }
}

}  // namespace

Code writeDialysisData(const Clinic& clinic) {
  Batch batch({DatosDialisis, PacSesiones, PacSesionesMov});
  for (const Patient& patient : clinic.patients) {
    patient.identify(PAC5);
    // addSessions puts the same serial in PAC51.Codigo, which ties the sessions to this row.
    PAC5.Codigo = patient.serial;
    batch.add(PacSesiones);
  }
  clinic.forEachTreatment(clinic.months, std::bind_front(addMonth, std::ref(batch)));
  clinic.forEachTreatment(clinic.lastMonths(kMonthsOfSessions),
                          std::bind_front(addSessions, std::ref(batch)));
  return batch.commit();
}

}  // namespace dialisis::demo
