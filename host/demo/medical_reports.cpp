/*
 * Writes a medical report for each patient and month of treatment, built up field by field in
 * INF12 before it is added. The patient and the treatment come first, then the month's laboratory
 * results are repeated, and last come the values that are thrown by dice or derived. That order
 * matters: completeLaboratory works out red cells and saturation from the haematocrit and iron
 * that repeatResults has just set.
 */
#include "platform/dictionary/medical_reports.h"

#include <algorithm>

#include "host/demo/batch.h"
#include "host/demo/catalogue.h"
#include "host/demo/results.h"
#include "host/demo/subjects.h"

namespace dialisis::demo {
namespace {

// The values that only the medical report holds.
struct Range {
  // Refers to the field in INF12 itself, so a throw assigned through the table lands in the record
  // being built.
  DecimalValue& field;
  double low, high;
};
// Limits are read in tenths, so a second decimal would not count. The throws follow the order of
// the rows, so moving or adding one changes the values of those after it.
const Range kRanges[] = {
    {INF12.Eosinofilos, 1, 5},
    {INF12.Basofilos, 0, 1},
    {INF12.Linfocitos, 20, 34},
    {INF12.Monocitos, 3, 8},
    {INF12.Reticulocitos, 0.6, 2.2},
    {INF12.VelSedimentacion, 15, 55},
    {INF12.Cloro, 97, 106},
    {INF12.FosfatasaAlcalina, 80, 260},
    {INF12.KPTT, 28, 40},
    {INF12.ProteinasTotales, 6.1, 7.6},
    {INF12.Glucemia, 78, 108},
    {INF12.GOT, 11, 34},
    {INF12.GPT, 9, 36},
    {INF12.BilirrubinaTotal, 0.4, 1},
    {INF12.BilirrubinaDirecta, 0.1, 0.3},
    {INF12.AcidoUrico, 4.2, 7.8},
    {INF12.Transferrina, 165, 260},
};

// By PAM5.TipoAccesoVascular.
struct Access {
  const char *name, *place;
};
// A row's place is its code less one, so new kinds of access go at the end.
constexpr Access kAccesses[] = {
    {"Fístula arteriovenosa", "Antebrazo izquierdo"},
    {"Prótesis", "Brazo izquierdo"},
    {"Catéter transitorio", "Yugular derecha"},
    {"Catéter permanente", "Yugular derecha"},
    {"Catéter peritoneal", "Abdomen"},
};

constexpr uint8_t kReactive = 1;
constexpr uint8_t kNotReactive = 2;
uint8_t serology(bool positive) { return positive ? kReactive : kNotReactive; }

void repeatResults(const IncRecord& results) {
  INF12.Hematocrito = results.Hematocrito;
  INF12.Hemoglobina = results.Hemoglobina;
  INF12.UreaPre = results.UreaPre;
  INF12.UreaPost = results.UreaPost;
  INF12.Creatinina = results.Creatinina;
  INF12.Sodio = results.Sodio;
  INF12.Potasio = results.Kalemia;
  INF12.Calcio = results.Calcemia;
  INF12.Fosforo = results.Fosfatemia;
  INF12.Albumina = results.Albumina;
  INF12.Colesterol = results.Colesterol;
  INF12.PTH = results.Parathormona;
  INF12.Ferremia = results.Ferremia;
  INF12.Ferritina = results.Ferritina;
  INF12.HbsAg = INF12.Anticore = serology(results.Hbsag == "+");
  // This result is a quantity, not a sign: 10 or more counts as reactive.
  INF12.HbsAc = serology(results.AntiHbsag >= 10);
  INF12.HVC = serology(results.AntiVHC == "+");
  INF12.HIV = serology(results.AntiHIV == "+");
}

void completeLaboratory(const Patient& patient, Dice dice) {
  for (const Range& range : kRanges) range.field.assign(dice.tenths(range.low, range.high));
  // The rest of the hundred. The four others add up to between 24 and 48, so this falls between 52
  // and 76.
  INF12.Neutrofilos =
      100 - INF12.Eosinofilos - INF12.Basofilos - INF12.Linfocitos - INF12.Monocitos;
  // A haematocrit of 36.4 gives 400.4, rounded to 400, and so 4,000,000.
  INF12.GlobulosRojos = (INF12.Hematocrito * 11).rounded(0) * 10'000;
  INF12.GlobulosBlancos = dice.between(48, 92) * 100;
  INF12.Plaquetas = dice.between(150, 320) * 1000;
  // Iron of 90 and transferrin of 213 give 30. Transferrin was thrown just above and is at least
  // 165, so the divisor is never zero.
  INF12.PorcSaturacion = INF12.Ferremia * 71 / INF12.Transferrina;
  // Replaces the value thrown from the table. As the last throw it shifts no other value, so
  // diabetics and others get the rest alike.
  if (patient.Diabetes) INF12.Glucemia = dice.between(120, 210);
  INF12.CMV = INF12.Chagas = INF12.VDRL = INF12.Huddleson = kNotReactive;
}

void describeTreatment(const Patient& patient, Date month) {
  const Access& access = kAccesses[patient.access - 1];
  INF12.AccesoVascular = access.name;
  INF12.UbicacionAV = access.place;
  // One to three, by the serial: 7 gives 2.
  INF12.NroAccesosVasculares = 1 + patient.serial % 3;
  INF12.Medicacion = "Eritropoyetina, hierro endovenoso, ácido fólico y carbonato de calcio.";
  // Peritoneal patients have no sessions, so the fields about them are not set.
  if (patient.peritoneal()) {
    INF12.Cronograma = "Intercambios diarios en su domicilio";
    return;
  }
  INF12.SesionesSemana = 3;
  INF12.DuracionSesion = 4;
  INF12.SesionesMes = patient.sessionsIn(month).size();
  INF12.Cronograma = patient.serial % 2 ? "Lunes, miércoles y viernes" : "Martes, jueves y sábados";
}

void describePatient(const Patient& patient) {
  patient.identify(INF12);
  INF12.NOMBREPAC = patient.NOMBRE;
  INF12.CodigoDiagnostico = patient.Cronico ? 1 : 2;
  INF12.CodigoCausa = patient.CodigoEtiologia;
  INF12.FechaPrimeraHD = patient.FechaPrimeraHD;
  INF12.NroIncucai = Value(patient.NroIncucai).number();
}

}  // namespace

Code writeMedicalReports(const Clinic& clinic) {
  Batch batch({InfMedMen});
  const std::vector<const Patient*> awaiting = awaitingResults(clinic);
  clinic.forEachTreatment(clinic.months, [&](const Patient& patient, Date month) {
    // Without results there is nothing to repeat, so these patients get no report for the current
    // month.
    if (month == clinic.currentMonth() && std::ranges::count(awaiting, &patient) > 0) return;
    describePatient(patient);
    describeTreatment(patient, month);
    repeatResults(resultsOf(patient, month));
    completeLaboratory(patient, patient.dice(Subject::Report, month));
    INF12.Periodo = month;
    INF12.InformeMedico = patient.evolutionIn(month);
    INF12.NombreBioquimico = kBiochemistName;
    INF12.PathFirmaBioquimico = kSignature;
    batch.add(InfMedMen);
  });
  return batch.commit();
}

}  // namespace dialisis::demo
