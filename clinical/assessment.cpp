/*
 * Lists the global assessments of one patient and edits them in a form. VSG leaves the centre and
 * the patient in Loc, where they both filter the list and identify the record being edited, so it
 * must run before UPDATEVSG. The form's check goes through the omissions in order and stops at the
 * first one that the user has to fill in or chooses to go back to.
 */
#include "clinical/assessment.h"

#include "clinical/assessment_sections.h"
#include "clinical/patient_list.h"
#include "frame/browse.h"
#include "frame/form.h"
#include "platform/dictionary/nutrition.h"
#include "platform/dictionary/other_programs.h"
#include "platform/dictionary/patients.h"

namespace dialisis {
namespace {

// From the list to the form.
struct {
  int16_t CCentro = 0;
  Decimal<15> CPaciente;
} Loc;

// Something left out of the assessment, and the field in which to give it.
struct Omission {
  // True when the answer is missing, not when it was given.
  bool found;
  Ref field;
  std::string text;
  // The user may save without it.
  bool excusable = false;
};

// In the order in which they are reported.
std::vector<Omission> omissions() {
  // Either the band or the percentage is enough to count as a loss, because the user can also fill
  // in one without the other.
  const bool lostWeight = OTR59.CambioPorcentual != 0 || OTR59.PorcPerdidaPeso != 0;
  const bool intakeChanged = OTR59.CambioGlobal == kConCambio;
  const bool intakeFell = OTR59.DisminucionIngesta == kSi;
  // These matter only for a deterioration of more than 15 days, and a text in DetalleDeterioro can
  // stand in for them.
  const bool anyLimit = OTR59.DisminucionCapLaboral || OTR59.NoSaleDeCasa || OTR59.NoHaceTareas ||
                        OTR59.PrincipalmenteEnCama || OTR59.SiempreEnCama;
  // OtroSintoma counts as a symptom here, so ticking it alone settles the question about missing
  // symptoms but makes its own description compulsory.
  const bool anySymptom = OTR59.Hiporexia || OTR59.Disfagia || OTR59.NauseasVomitos ||
                          OTR59.Diarrea || OTR59.DolorAbdominal || OTR59.OtroSintoma;
  // All the conditions are worked out together from the current answers, before any question is
  // put. With CambioGlobal at 2, SemanasCambio at 3 and TipoCambio at 0, for example, the third
  // entry is found if ComentariosIngesta is empty, and any comment there clears it.
  return {
      {.found = lostWeight && OTR59.MesesPerdidaPeso == 0,
       .field = OTR59.MesesPerdidaPeso,
       .text = "Ha especificado cambios negativos en el peso del paciente |"
               "pero no ha registrado el tiempo de la pérdida de peso..",
       .excusable = true},
      {.found = intakeChanged && OTR59.SemanasCambio == 0,
       .field = OTR59.SemanasCambio,
       .text = "Indique la duración del cambio global..."},
      {.found = intakeChanged && OTR59.TipoCambio == 0 && OTR59.ComentariosIngesta.empty(),
       .field = OTR59.TipoCambio,
       .text = "Especifique tipo de Cambio..."},
      {.found = OTR59.DeterioroMayor15 == kSi && !anyLimit && OTR59.DetalleDeterioro.empty(),
       .field = OTR59.DetalleDeterioro,
       .text = "Indique la afectación del Deterioro Global"},
      {.found = intakeFell && !anySymptom,
       .field = OTR59.Hiporexia,
       .text = "Ha especificado que hubo una disminución en la ingesta de los últimos 15 días "
               "pero NO ha especificado síntoma alguno",
       .excusable = true},
      {.found = intakeFell && OTR59.OtroSintoma && OTR59.DetalleOtroSintoma.empty(),
       .field = OTR59.DetalleOtroSintoma,
       .text = "Ha especificado que el sintoma por la falta de ingesta es otro, "
               "pero NO ha especificado cual ... por favor indíquelo"},
  };
}

// Confirming an excusable omission only moves on to the next entry, so one attempt may ask about
// both the weight loss and the symptoms. A compulsory one shows its message and ends the check.
bool checkAssessment(const Window& form) {
  for (const Omission& omission : omissions()) {
    if (!omission.found) continue;
    if (!omission.excusable) {
      message(omission.text);
    } else if (confirm(omission.text + "||DESEA CONTINUAR DE TODAS MANERAS ?", "ATENCIÓN !!",
                       BUTTON_NO)) {
      continue;
    }
    // For missing symptoms this is Hiporexia, the first of the boxes that could be ticked.
    form[omission.field].focus();
    return false;
  }
  return true;
}

}  // namespace

void VSG(int16_t centre, double affiliate) {
  Loc.CCentro = centre;
  // A double holds any whole number of 15 digits exactly, so the affiliate number loses nothing on
  // the way.
  Loc.CPaciente = affiliate;
  Browse browse({.title = "Valoración Subjetiva Global",
                 .file = OtrosDiagAnaSeg,
                 .files = {AliasPacientes, OtrosDiagAnalitico},
                 .orders = {{OtrosDiagAnaSeg.KeyFechaDesc, LOCALIZADOR_INCREMENTAL}},
                 .filter = {"OTR59:Centro = Loc:CCentro and OTR59:CodPaciente = Loc:CPaciente",
                            {{"Loc:CCentro", Loc.CCentro}, {"Loc:CPaciente", Loc.CPaciente}}},
                 .columns = {Column("Fecha", OTR59.FECHA, "@d6b").aligned(Align::Right).units(40)},
                 .form = UPDATEVSG,
                 .selects = true});
  browse.run(column({patientHeading(APA.NOMBRE), browse.list.control(), browse.buttons()}));
}

void UPDATEVSG() {
  Form form(
      {.file = OtrosDiagAnaSeg, .files = {AliasPacientes, OtrosDiagAnalitico}, .closeQuestion = 0});
  form.checks = [&] { return checkAssessment(form); };
  // The centre and the patient are set for existing records too, not just for new ones. A duration
  // left without a deterioration is cleared here, before the check could ask for its details.
  form.onOpen = [] {
    OTR59.Centro = Loc.CCentro;
    OTR59.CodPaciente = Loc.CPaciente;
    dropUnaskedDuration();
  };
  form.run(column({row({patientHeading(APA.NOMBRE), entry("Fecha:", OTR59.FECHA, "@d6b")}),
                   assessmentSections(), form.buttons()}));
}

}  // namespace dialisis
