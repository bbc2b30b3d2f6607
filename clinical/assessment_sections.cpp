/*
 * Builds the tabs of the assessment form as controls over the fields of OTR59, and keeps no state
 * of its own. Each group of options stores the number beside the chosen caption, and the form's
 * check relies on some of those numbers. Functions run on acceptance keep dependent answers in
 * step: the weights give the loss and its band, and withdrawing an answer clears the detail that
 * hung on it.
 */
#include "clinical/assessment_sections.h"

#include <array>

#include "platform/dictionary/nutrition.h"

namespace dialisis {
namespace {

// Not zero, so that 0 can mean no answer, which is what dropUnaskedDuration stores.
constexpr uint8_t kNo = 2;

// True for an explicit yes only; a question not yet answered counts as no deterioration.
bool hasDeteriorated() { return OTR59.DeterioroGlobal == kSi; }
bool hasOtherSymptom() { return OTR59.OtroSintoma == 1; }

// Without a loss, or with one that the field cannot hold, what the user gave stands.
void computeWeightLoss() {
  // The loss is measured from PesoAnterior; PesoHabitual plays no part. A weight of 0 means that
  // it was not given, and leaving then also keeps zero out of the division.
  const Number before = OTR59.PesoAnterior, now = OTR59.PesoActual;
  if (before == 0 || now == 0 || before <= now) return;
  auto& loss = OTR59.PorcPerdidaPeso;
  // If the percentage does not fit, the band is left alone too, so that the two never come from
  // different weights here.
  if (!loss.set((before - now) * 100 / before)) return;
  // The percentage is read back from the field, so the band agrees with what is stored. From 80 to
  // 78 kg the loss is 2.5 and the band 1; to 76 kg it is 5 and to 72 kg it is 10, both band 2; to
  // 70 kg it is 12.5 and the band 3.
  OTR59.CambioPorcentual = loss < 5 ? 1 : loss <= 10 ? 2 : 3;
}

Control weight(std::string prompt, Ref field) {
  return entry(std::move(prompt), field, "@n-7.2b").unit("Kg.");
}

// Callers may change the captions, but the stored numbers stay 1 for yes and 2 for no.
Control yesOrNo(std::string prompt, Ref field, const char* yes = "SI", const char* no = "NO") {
  return options(std::move(prompt), field, {{yes, kSi}, {no, kNo}}).horizontal();
}

// The captions of the grades from 0 to 3.
Control grade(std::string prompt, Ref field, const std::array<const char*, 4>& captions) {
  // All four captions must be given: a shorter list would still compile and leave null pointers at
  // the end. As 0 is the normal grade, these fields cannot tell a normal finding from an
  // unanswered one.
  const auto& [normal, mild, moderate, severe] = captions;
  return options(std::move(prompt), field, {{normal, 0}, {mild, 1}, {moderate, 2}, {severe, 3}})
      .horizontal();
}

// Both weights trigger the computation because they may be entered in either order; with one still
// at 0 it does nothing. The percentage and the band remain open to the user, but accepting a
// weight again overwrites them whenever it shows a loss.
Controls weightChange() {
  return {fields({weight("Peso Habitual:", OTR59.PesoHabitual),
                  weight("Peso Actual:", OTR59.PesoActual).onAccept(computeWeightLoss),
                  weight("Peso Anterior:", OTR59.PesoAnterior).onAccept(computeWeightLoss),
                  entry("Porcentaje Périda de Peso:", OTR59.PorcPerdidaPeso, "@n-7.2b").unit("%"),
                  entry("Tiempo que lleva de pérdida de peso:", OTR59.MesesPerdidaPeso, "@n-10.0b")
                      .unit("meses")
                      .tip("En meses"),
                  options("Cambio Porcentual:", OTR59.CambioPorcentual,
                          {{"< 5 %", 1}, {" >= 5 % <= 10 % ", 2}, {" > 10 %", 3}})})};
}

Controls dailyIntake() {
  // With kConCambio the form's check demands the weeks, and a kind or a comment. Going back to the
  // first option neither hides nor clears those fields.
  const Control change = options("Cambio Global", OTR59.CambioGlobal,
                                 {{"  Sin Cambio", 1}, {"  Con Cambio", kConCambio}});
  const Control weeks =
      entry("Duración Cambio:", OTR59.SemanasCambio, "@n-11.0b").unit("semanas").tip("En Semanas");
  const Control kind = options("Tipo de Cambio", OTR59.TipoCambio,
                               {{"< Cantidad que la habitual", 1},
                                {" Dieta blanca ", 2},
                                {" Dieta Líquida ", 3},
                                {" Ayuno > a 5 días", 4}});
  return {row({change.horizontal(), weeks, stretch()}),
          textBox("Comentarios:", OTR59.ComentariosIngesta).lines(4), kind.horizontal()};
}

Controls symptoms() {
  // The text box is hidden without this symptom, so its text goes as well; otherwise the record
  // would keep words that the form no longer shows. The function captures nothing, so it can be
  // called after symptoms() has returned.
  const auto dropUnaskedDetail = [] {
    if (!hasOtherSymptom()) OTR59.DetalleOtroSintoma = "";
  };
  // The symptoms can be ticked whatever the first answer is, but the form's check asks for them
  // only after a yes.
  return {
      fields(
          {yesOrNo(
               "Hubo algún motivo de disminución de la ingesta por un lapso mayor a los 15 días:",
               OTR59.DisminucionIngesta)
               .tip("Si Hubo disminución en la ingesta por un lapso mayor a 15 días")}),
      group("Síntomas:",
            {check(" Hiporexia / Anorexia", OTR59.Hiporexia), check(" Disfagia", OTR59.Disfagia),
             check(" Nauseas /  Vomitos", OTR59.NauseasVomitos),
             check(" Diarrea (más de 3 deposiciones diarias)", OTR59.Diarrea)
                 .tip("Más de 3 deposiciones diarias"),
             check(" Dolor Abdominal / Distensión", OTR59.DolorAbdominal)
                 .tip("Dolor Abdominal / Distensión "),
             check(" Otro", OTR59.OtroSintoma).onAccept(dropUnaskedDetail),
             textBox("", OTR59.DetalleOtroSintoma)
                 .name("Otro síntoma")
                 .lines(3)
                 .visibleWhen(hasOtherSymptom)})};
}

Controls functionalCapacity() {
  // The second question is shown only after a yes to the first. Changing that yes clears the
  // second answer as it disappears, so that the form's check does not demand details of a
  // deterioration that was denied. The boxes below keep their ticks.
  return {
      fields({yesOrNo("Deterioro Global", OTR59.DeterioroGlobal, " SI", " NO")
                  .onAccept(dropUnaskedDuration),
              yesOrNo("El deterioro global es mayor a 15 días", OTR59.DeterioroMayor15)
                  .visibleWhen(hasDeteriorated)}),
      group("Especificar:",
            {check(" Disminución de capacidad laboral", OTR59.DisminucionCapLaboral),
             check(" No Sale de su casa", OTR59.NoSaleDeCasa),
             check(" Se levanta de la cama pero no hace las tareas de la casa", OTR59.NoHaceTareas),
             check(" Principalmente en la cama", OTR59.PrincipalmenteEnCama),
             check(" En cama siempre", OTR59.SiempreEnCama),
             textBox("", OTR59.DetalleDeterioro).name("Detalle del deterioro").lines(3)})};
}

Controls diagnosis() {
  return {textBox("Diagnostico Actual:", OTR59.DiagnosticoActual),
          fields({options("Nivel Stress:", OTR59.NivelStress,
                          {{"Leve ", 1}, {" Moderado ", 2}, {" Severo", 3}})
                      .horizontal()})};
}

Controls examination() {
  const Control evidence =
      fields({grade("Pérdida Grasa Subcutánea:", OTR59.PerdidaGrasa,
                    {" Normal", " Leve", " Moderado", " Grave"}),
              grade("Pérdida Masa Muscular:", OTR59.PerdidaMasaMuscular,
                    {"Normal ", " Leve ", " Moderado ", " Grave"}),
              grade("Edemas (no en pacientes en diálisis):", OTR59.Edemas,
                    {"Normal ", " Leve ", " Moderado ", " Grave"}),
              grade("Ascitis:", OTR59.Ascitis, {"Normal", " Leve ", " Moderado ", " Grave"})});
  const Control signs =
      fields({check(" Lengua", OTR59.SignoLengua), check(" Boca", OTR59.SignoBoca),
              check(" Piel", OTR59.SignoPiel), check(" Faneras", OTR59.SignoFaneras)});
  return {row({group("Evidencia de:", {evidence}), group("Signos Carenciales:", {signs})})};
}

Controls overallClass() {
  // The user chooses the class; it is not derived from the other sections.
  return {options("Opciones", OTR59.ClasificacionGlobal,
                  {{"Bien Nutrido ", 1},
                   {" Mal nutrición (leve/moderada) ", 2},
                   {" Mal nutrición (grave) ", 3}})};
}

}  // namespace

Control assessmentSections() {
  return sheet(
      {tab("  1. Alteración de Peso", weightChange()), tab("  2. Ingesta Diaria", dailyIntake()),
       tab("  3. Síntomas Gastrointestinales", symptoms()),
       tab("   4. Capacidad Funcional", functionalCapacity()),
       tab("   5. Diagnóstico", diagnosis()), tab("   6. Exploración Física", examination()),
       tab("  7. Clasificación Global VGS", overallClass())});
}

// Runs when the form opens as well as when the answer is accepted, so a stored record that holds a
// duration without a deterioration is also corrected. Repeating it does no harm.
void dropUnaskedDuration() {
  if (!hasDeteriorated()) OTR59.DeterioroMayor15 = 0;
}

}  // namespace dialisis
