/*
 * Lists the nutritional records of the centre in use and edits one of them in a form. The form
 * works on two buffers: OTR141 is the record being edited, and APA receives the patient that its
 * key fields name. A new patient number fills APA and takePatient copies the rest of the key into
 * OTR141, while opening or replacing a record goes the other way, from the stored key to APA and
 * the names shown. The assessments window is reached from the form and depends on both buffers, so
 * it reads APA again first.
 */
#include "clinical/nutrition.h"

#include "clinical/patient_list.h"
#include "frame/browse.h"
#include "frame/code_lookup.h"
#include "frame/form.h"
#include "platform/dictionary/nutrition.h"
#include "platform/dictionary/professionals.h"

namespace dialisis {
namespace {

// Reads the record's patient into APA, which is left clear when there is none.
bool readPatient() {
  return lookUpOrWarn(AliasPacientes.KeyMutualAfi,
                      {OTR141.CodMutual, OTR141.CODPACIENTE, OTR141.Letra, OTR141.Centro});
}

// The number alone does not find a patient again: readPatient looks it up together with insurer,
// letter and centre. These must therefore change along with the number, or the next lookup would
// seek the new number under the former patient's key.
void takePatient() {
  OTR141.Centro = APA.CodigoCentro;
  OTR141.Letra = APA.Letra;
  OTR141.CodMutual = APA.CodigoMutual;
  OTR141.NOMBRE = APA.NOMBRE;
}

void showAssessments(const Control& patientEntry) {
  // A number that named no patient has no centre, under which no list would show its assessments.
  if (OTR141.CODPACIENTE == 0 || OTR141.Centro == 0) {
    // Without a usable patient the focus goes back to the number's entry, and no window opens.
    message("Indique el paciente sobre el cual desea realizar el VSG");
    return patientEntry.focus();
  }
  // The list is headed by the name in APA, where a cancelled pick list leaves someone else's.
  readPatient();
  VSG(OTR141.Centro, OTR141.CODPACIENTE.toDouble());
}

Control visit() {
  // The prompts, not the field names, tell what is stored: skin folds go into INFORMETRIG and CMB
  // into INFORMECOLESTEROL. The list's columns pair them in the same way, so a change here has to
  // be made there too.
  const Control measures =
      row({entry("Fecha:", OTR141.FECHA, "@d6b").tip("Fecha de Registracion"),
           entry("Talla:", OTR141.INFORMETALLA, "@n10.2b").unit("cm.").tip("Unidad de Medida Cms."),
           entry("BMI:", OTR141.INFORMEBMI, "@n6.2b"),
           entry("Pliegues Cutáneos:", OTR141.INFORMETRIG, "@n10.2b").unit("cm."),
           entry("CMB:", OTR141.INFORMECOLESTEROL, "@n10.2b")});
  return column({measures, separator(),
                 textBox("Comentarios:", OTR141.Antecedente).lines(7).tip("Comentarios"),
                 separator(),
                 textBox("Sugerencias:", OTR141.Sugerencias).lines(5).tip("Sugerencias")});
}

}  // namespace

void VISTANUTRICIONAL() {
  Browse({.title = "Seguimiento Nutricional",
          .file = Nutricional,
          .orders = {{Nutricional.KeyNombre, LOCALIZADOR_INCREMENTAL, "   Orden Alfabético"},
                     {Nutricional.KeyFecha, LOCALIZADOR_INCREMENTAL, "   Orden Fecha"}},
          .filter = {"OTR141:Centro = GLO:Cuenta"},
          .columns = {Column("", OTR141.ESTADONUTRICIONAL, "@n3").aligned(Align::Left),
                      Column("Fecha", OTR141.FECHA, "@d6b").aligned(Align::Right),
                      Column("Nro Afiliado", OTR141.CODPACIENTE, "@n_15").under("Paciente"),
                      Column("Nombre", OTR141.NOMBRE, "@s50").under("Paciente"),
                      Column("Talla", OTR141.INFORMETALLA, "@n7.2").under("Informes"),
                      Column("BMI", OTR141.INFORMEBMI, "@n3").under("Informes"),
                      Column("Pliegues Cutáneos", OTR141.INFORMETRIG, "@n6.2").under("Informes"),
                      Column("CMB", OTR141.INFORMECOLESTEROL, "@n6.2").under("Informes")},
          .form = UPESTNUTRICIONAL})
      .run();
}

void UPESTNUTRICIONAL() {
  Form form({.title = "Update Records...",
             .file = Nutricional,
             .files = {AliasPacientes, Profesionales}});
  CodeLookup professional({.prompt = "Profesional:",
                           .code = OTR141.CodProfesional,
                           .picture = "@n_10b",
                           .tip = "Codigo de Centro + Autonumerado",
                           .table = professionals(),
                           .cancelClears = false});
  CodeLookup patient({.prompt = "Paciente:",
                      .code = OTR141.CODPACIENTE,
                      .picture = "@n_14b",
                      .table = patients(AliasPacientes, APA, ELECCIONPACIENTES),
                      .onChange = takePatient});
  // When the patient is not found it returns before touching OTR141.NOMBRE, so the name stored in
  // the record survives. When found, the record takes the patient's present name, even if another
  // was stored.
  const auto showNames = [&] {
    professional.show();
    if (!readPatient()) return;
    OTR141.NOMBRE = APA.NOMBRE;
    patient.show(APA.NOMBRE.str());
  };
  // The record keeps the number, 2 for "Regular", and the list's first column shows that number
  // rather than the word.
  const Control state = options("Estado Nutricional", OTR141.ESTADONUTRICIONAL,
                                {{"Bueno", 1}, {"Regular", 2}, {"Malo", 3}});
  const Control assessments =
      button("&Valoración Subjetiva Global", [&] { showAssessments(patient.entry); });
  const Control body =
      column({visit(), row({state.horizontal(), assessments.icon(Icon::Select), stretch()}),
              form.buttons()});

  form.onRecordReplaced = [&] {
    showNames();
    // A number that was put back brings its patient, as a typed one does.
    if (form.focusedVariable().sameVariable(OTR141.CODPACIENTE)) patient.entry.press();
  };
  // The names are shown once the window is open. The patient's pick button comes last in the tab
  // order, so that tabbing goes from the number straight to the measurements.
  form.onOpen = [&] {
    showNames();
    form.setTabOrder({professional.entry, patient.entry, body, patient.button});
  };
  // The professional's code is the shorter: given the patient's width, buttons and names line up.
  professional.entry.width(14);
  form.run(column(
      {fields({professional.control(), separator(), patient.control()}), separator(), body}));
}

}  // namespace dialisis
