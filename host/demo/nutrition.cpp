/*
 * Writes the nutritionist's visits of the last two years, with two records for each visit: one in
 * Nutricional and an assessment in OtrosDiagAnaSeg. The albumin among the month's results gives a
 * nutritional state from 1 to 3, and that one number picks the advice and sets the weight loss and
 * the codes. Both records get the same date and state, so they agree with each other.
 */
#include "platform/dictionary/nutrition.h"

#include "host/demo/batch.h"
#include "host/demo/catalogue.h"
#include "host/demo/results.h"
#include "host/demo/subjects.h"

namespace dialisis::demo {
namespace {

constexpr int kMonthsOfVisits = 24;
constexpr int kMonthsBetweenVisits = 6;

// By nutritional state, from 1.
struct Advice {
  const char *comment, *suggestion;
};
// One row for each state that stateOf can return; a further state would need its own row here.
constexpr Advice kAdvice[] = {
    {"Buen apetito. Cumple el plan alimentario.", "Mantener el plan. Moderar la sal y el potasio."},
    {"Ingesta proteica algo menor que la indicada.", "Sumar dos claras de huevo por día."},
    {"Hiporexia y descenso de peso.", "Iniciar suplemento oral. Control en treinta días."},
};

// 3.7 or more is state 1, from 3.4 up to that is 2, and less is 3.
uint8_t stateOf(const IncRecord& results) {
  return results.Albumina >= 3.7 ? 1 : results.Albumina >= 3.4 ? 2 : 3;
}

void addVisit(Batch& batch, const Patient& patient, Date date, uint8_t state) {
  Dice dice = patient.dice(Subject::Nutrition, date.firstOfMonth());
  OTR141.Centro = patient.CodigoCentro;
  OTR141.CODPACIENTE = patient.NroAfiliado;
  OTR141.Letra = patient.Letra;
  OTR141.CodMutual = patient.CodigoMutual;
  OTR141.NOMBRE = patient.NOMBRE;
  OTR141.FECHA = date;
  OTR141.INFORMETALLA = patient.height;
  // Height is in centimetres, hence the factor of 10,000: 70 kg at 170 cm gives 24.2. It is
  // multiplied before dividing and stored as text.
  OTR141.INFORMEBMI =
      (patient.dryWeight * 10'000 / (patient.height * patient.height)).rounded(1).str();
  OTR141.INFORMETRIG = dice.tenths(0.9, 2.2);
  OTR141.INFORMECOLESTEROL = dice.tenths(21, 29);
  OTR141.CodProfesional = kNutritionist;
  OTR141.ESTADONUTRICIONAL = state;
  OTR141.Antecedente = kAdvice[state - 1].comment;
  OTR141.Sugerencias = kAdvice[state - 1].suggestion;
  batch.add(Nutricional);
}

void addAssessment(Batch& batch, const Patient& patient, Date date, uint8_t state) {
  const bool well = state == 1;
  OTR59.Centro = patient.CodigoCentro;
  OTR59.CodPaciente = patient.NroAfiliado;
  OTR59.FECHA = date;
  OTR59.PesoActual = patient.dryWeight;
  // A loss of 1, 7 or 13 per cent, which falls in the category of the same number as the state.
  OTR59.PesoAnterior = (patient.dryWeight * 100 / (105 - 6 * state)).rounded(1);
  OTR59.PesoHabitual = OTR59.PesoAnterior;
  // Taken from the rounded weight, so that it fits the two weights on the record. In state 2, 70
  // kg now means 75.3 before, a loss of about 7 per cent.
  OTR59.PorcPerdidaPeso = (OTR59.PesoAnterior - OTR59.PesoActual) * 100 / OTR59.PesoAnterior;
  OTR59.MesesPerdidaPeso = kMonthsBetweenVisits;
  OTR59.CambioPorcentual = OTR59.NivelStress = OTR59.ClasificacionGlobal = state;
  OTR59.CambioGlobal = well ? 1 : 2;
  OTR59.SemanasCambio = well ? 0 : 4;
  OTR59.TipoCambio = OTR59.Hiporexia = !well;
  // Coded 1 for yes and 2 for no, unlike Hiporexia above, which is 1 or 0.
  OTR59.DisminucionIngesta = well ? 2 : 1;
  OTR59.DeterioroGlobal = 2;
  // Counts from 0, so a patient in state 1 has no loss here.
  OTR59.PerdidaGrasa = OTR59.PerdidaMasaMuscular = state - 1;
  OTR59.ComentariosIngesta = kAdvice[state - 1].comment;
  OTR59.DiagnosticoActual = kEtiologies[patient.CodigoEtiologia - 1];
  batch.add(OtrosDiagAnaSeg);
}

}  // namespace

Code writeNutrition(const Clinic& clinic) {
  Batch batch({Nutricional, OtrosDiagAnaSeg});
  clinic.forEachTreatment(clinic.lastMonths(kMonthsOfVisits),
                          [&](const Patient& patient, Date month) {
                            // Each patient is seen in two months of the year, six apart, and
                            // neighbouring serials in different ones: serial 4 comes in February
                            // and August.
                            if ((month.month() + patient.serial) % kMonthsBetweenVisits != 0)
                              return;
                            // Days 10 to 24, which every month has; serial 4 comes on the 14th.
                            const Date date = dayOf(month, 10 + patient.serial % 15);
                            const uint8_t state = stateOf(resultsOf(patient, month));
                            addVisit(batch, patient, date, state);
                            addAssessment(batch, patient, date, state);
                          });
  return batch.commit();
}

}  // namespace dialisis::demo
