/*
 * Edits one monthly medical report in the INF12 buffer. MedicalReportForm builds controls bound to
 * that buffer and shows the names that belong to its codes by looking them up in other tables.
 * Accepting a patient runs takePatient, which copies the identity and two of the patient's data
 * into the report and decides whether the preceding month can be copied. WINLABORATORIOS and
 * copyPreviousMonth are started from buttons of the form and work on the report being edited.
 */
#include <utility>

#include "clinical/laboratory.h"
#include "clinical/medical_reports.h"
#include "clinical/patient_list.h"
#include "clinical/previous_month.h"
#include "frame/code_lookup.h"
#include "frame/diagnoses.h"
#include "frame/form.h"
#include "frame/input_file.h"
#include "platform/dictionary/diagnoses.h"
#include "platform/dictionary/medical_reports.h"
#include "platform/values/digits.h"

namespace dialisis {
namespace {

// Returns true to let the user go on. It only warns: a sum that is not 100 can still be accepted.
bool confirmLeucocyteFormula() {
  const Number sum =
      INF12.Neutrofilos + INF12.Eosinofilos + INF12.Basofilos + INF12.Linfocitos + INF12.Monocitos;
  // A sum of zero means that no formula was entered and raises no question. Otherwise the total
  // must be exactly 100: 60 + 3 + 1 + 30 + 5 = 99 asks, and with 6 monocytes instead of 5 it does
  // not.
  return sum <= 0 || sum == 100 ||
         confirm(
             "La suma de: Neutrófilos + Eosinofilos + Basofilos + |Linfocitos + Monocitos es: " +
                 sum.str() + "|Debería ser igual a 100% ||Desea continuar ?",
             "ATENCIÓN !!!");
}

// All but the affiliate number, which is the user's to type.
void copyIdentity(const PacienteRecord& patient) {
  // An empty record clears these fields, which pickPatient relies on. The name is stored in the
  // report itself, so the list of reports can show it without reading the patient.
  INF12.CodigoMutual = patient.CodigoMutual;
  INF12.Letra = patient.Letra;
  INF12.CodigoCentro = patient.CodigoCentro;
  INF12.NOMBREPAC = patient.NOMBRE;
}

// The patient's is a text. One that the report cannot hold is left for the user to type.
void copyIncucaiNumber() {
  const Ref number = INF12.NroIncucai;
  // Both failures end in clear(), so the number of a patient chosen earlier cannot remain. "12345"
  // is copied; "A-123" leaves the entry empty.
  if (!allDigits(trim(APA.NroIncucai)) || !number.set(APA.NroIncucai)) number.clear();
}

std::string insurerName() {
  // Works from APA, not from the report, so APA must already hold the patient whose insurer is
  // wanted.
  lookUpOrWarn(AliasMut2.KeyCodigoMutual, {APA.CodigoMutual});
  return ALI4.NOMBRE.str();
}

// The code is never shown, so its button takes Ctrl+' for it.
Control pickedByButton(const std::string& prompt, CodeLookup& lookup, Ref code) {
  // Returning false leaves other keys to their usual handling. The lookup is held by reference and
  // must outlive the control, as the form's members do.
  lookup.button.onInput([&lookup, code](const Input& input) {
    if (input.key != KeyCode::CtrlApostrophe) return false;
    // The code is restored first, because show() then finds the name for the code now in the
    // field.
    restoreField(InfMedMen, code);
    lookup.show();
    return true;
  });
  return row({lookup.button.prompt(prompt), lookup.name});
}

Control treatmentFields() {
  return grid(
      {{entry("Sesiones de diálisis por semana:", INF12.SesionesSemana, "@n2b")
            .tip("Sesiones de diálisis por semana"),
        entry("Duración:", INF12.DuracionSesion, "@n1b").unit("hrs.")},
       {entry("Acc Vascular:", INF12.AccesoVascular, "@s50").width(28),
        entry("Ubicación AV:", INF12.UbicacionAV, "@s50")
            .width(28)
            .tip("Ubicación del acceso vascular")},
       {entry("Nro Accesos Vasculares realizados hasta la fecha :", INF12.NroAccesosVasculares,
              "@n3b")
            .tip("Número de accesos vasculares realizados hasta la fecha"),
        entry("Cantidad de sesiones realizadas durante el mes :", INF12.SesionesMes, "@n3b")}});
}

Control scheduleField() {
  return textBox("Cronograma de acuerdo días de sesiones:", INF12.Cronograma)
      .lines(2)
      .tip("Cronograma de acuerdo dias de sesiones");
}

Control biochemistFields() {
  // The report keeps only the path. The picture beside the entry is drawn from that field, and the
  // printed report reads the file again, so it must stay where it is.
  const Control signature = fileEntry({.prompt = "Path Firma Bioquimico:",
                                       .path = INF12.PathFirmaBioquimico,
                                       .dialogTitle = "Imágenes",
                                       .kinds = "All Files|*.JPG|Imagen|*.JPEG"});
  return row({fields({entry("Nombre Bioquimico:", INF12.NombreBioquimico, "@s50"), signature}),
              stretch(), image(INF12.PathFirmaBioquimico).name("Firma").width(28).lines(3)});
}

// The callbacks given to the members hold `this`, so an object must stay in place while its form
// runs.
class MedicalReportForm {
 public:
  void run();

 private:
  Control layout();
  void showPatient();
  void pickPatient();
  void takePatient();
  void afterRestore();
  void showDiagnosis();
  void offerCopy();

  // A new report is dated the first day of the current month; the user can still change the
  // period.
  Form form_{{.file = InfMedMen,
              .files = {AliasInfMedMen, AliasMut2, AliasPacientes, Causas, Diagnosticos},
              .prepareInsert = [] { INF12.Periodo = today().firstOfMonth(); },
              .closeQuestion = 0}};
  Control period_ = entry("&Periodo:", INF12.Periodo, "@d14b").onAccept([this] { offerCopy(); });
  // The lookup has two ways out: a typed or chosen patient goes to takePatient, while the list
  // button calls pickPatient, which does its own clearing when nothing is chosen.
  CodeLookup patient_{{.prompt = "Paciente:",
                       .code = INF12.NroAfiliado,
                       .picture = "@n_14b",
                       .table = patients(AliasPacientes, APA, [this] { pickPatient(); }),
                       .cancelClears = false,
                       .nameWidth = 70,
                       .onChange = [this] { takePatient(); }}};
  CodeLookup diagnosis_{
      {.prompt = "Diagnóstico:",
       .code = INF12.CodigoDiagnostico,
       .table = codeTable(Diagnosticos.KeyCodigo, DIA.DIAGNOSTICO, BROWSEDIAGNOSTICOS),
       .nameWidth = 80}};
  CodeLookup cause_{{.prompt = "Causa:",
                     .code = INF12.CodigoCausa,
                     .table = codeTable(Causas.KeyCodigo, CAU.CAUSA, BROWSECAUSAS),
                     .nameWidth = 80}};
  // The copy can change the codes of diagnosis and cause in INF12, so their names are read again
  // afterwards. The button stays hidden until offerCopy finds a month and a patient.
  Control copy_ = button("&Importar datos periodo inmediato anterior",
                         [this] {
                           copyPreviousMonth();
                           showDiagnosis();
                         })
                      .icon(Icon::Import)
                      .visible(false);
  // The patient whose first dialysis and INCUCAI number were copied, and may have been typed over.
  Identity copiedFrom_;
};

void MedicalReportForm::run() {
  // Month and patient identify an existing report, so they can be set only while it is being
  // inserted.
  if (!form_.isInsert()) {
    period_.readOnly();
    patient_.lock();
  }
  form_.onRecordReplaced = [this] { afterRestore(); };
  form_.checks = confirmLeucocyteFormula;
  form_.run(layout());
}

Control MedicalReportForm::layout() {
  const Control laboratory =
      button("&L    A    B    O    R    A    T    O    R    I    O    S", WINLABORATORIOS);
  const Control firstDialysis =
      row({entry("Fecha 1ra Diálisis:", INF12.FechaPrimeraHD, "@d17b").tip("Fecha Primera HD "),
           entry("Nro Inscripción en  INCUCAI:", INF12.NroIncucai, "@n_15b")});
  const Control report = textBox("Informe Médico:", INF12.InformeMedico).lines(4);
  const Control medication = entry("Medicación:", INF12.Medicacion, "@s255").width(90);
  const Control rest =
      column({treatmentFields(), scheduleField(), separator(), biochemistFields()});
  const Control exits = form_.buttons();
  // The patient's list button comes last, so that the Tab key leads from the affiliate number
  // straight to the first dialysis.
  const Controls tabOrder = {period_,       patient_.entry, firstDialysis, diagnosis_.button,
                             cause_.button, report,         medication,    rest,
                             exits,         patient_.button};
  // tabOrder is captured by value because layout() has returned by the time the window opens. The
  // record holds codes, so the names beside them must be looked up at this point.
  form_.onOpen = [this, tabOrder] {
    form_.setTabOrder(tabOrder);
    showPatient();
    showDiagnosis();
  };
  return column({fields({row({period_, stretch(), copy_}), patient_.control(), firstDialysis,
                         pickedByButton("Diagnóstico:", diagnosis_, INF12.CodigoDiagnostico),
                         pickedByButton("Causa:", cause_, INF12.CodigoCausa), report, medication}),
                 separator(), rest, row({laboratory, stretch(), exits})});
}

// Only shows the patient of the stored report. It does not go through takePatient, which would
// replace the date of first dialysis and the INCUCAI number kept in the report.
void MedicalReportForm::showPatient() {
  if (lookUpOrWarn(AliasPacientes.KeyMutualAfi, identityOf(INF12))) {
    patient_.show(APA.NOMBRE.str() + " Cobertura: " + insurerName());
  }
}

// Without a choice only the number stays, and saving looks it up again.
void MedicalReportForm::pickPatient() {
  ELECCIONPACIENTES();
  if (GlobalResponse == RESP_COMPLETADO) return;
  // Clears insurer, letter, centre and name but not the affiliate number. The name shown and the
  // copy button go too, since they belonged to a patient no longer settled.
  copyIdentity({});
  patient_.forget();
  copy_.visible(false);
}

// APA is clear when the user has emptied the entry.
void MedicalReportForm::takePatient() {
  copyIdentity(APA);
  // exchange() stores the new identity and returns the former one, so the two data are copied only
  // when the patient changes. Accepting the same patient again keeps a date the user has
  // corrected; going to another patient and back copies it anew.
  if (std::exchange(copiedFrom_, identityOf(APA)) != identityOf(APA)) {
    INF12.FechaPrimeraHD = APA.FechaPrimeraHD;
    copyIncucaiNumber();
  }
  // A number of zero means an emptied entry, for which there is no insurer to look up.
  if (INF12.NroAfiliado != 0) patient_.show(APA.NOMBRE.str() + " // Cobertura: " + insurerName());
  offerCopy();
}

void MedicalReportForm::afterRestore() {
  // The restored field may be the code of a diagnosis or cause, whose name must follow it.
  showDiagnosis();
  // A number that was put back brings its patient, as a typed one does.
  if (form_.focusedVariable().sameVariable(INF12.NroAfiliado)) patient_.entry.press();
}

void MedicalReportForm::showDiagnosis() {
  diagnosis_.show();
  cause_.show();
}

void MedicalReportForm::offerCopy() {
  // The preceding month can be found only from a period and a patient. This is called after a
  // change to either, so the button also disappears when one is emptied.
  copy_.visible(!INF12.Periodo.empty() && INF12.NroAfiliado != 0);
}

}  // namespace

void UPINFMEDMEN() { MedicalReportForm().run(); }

}  // namespace dialisis
