/*
 * Shows a window that appends the evolution notes of a chosen file to the patients' clinical
 * histories within one transaction. The import checks the file, puts it in the place of
 * HISTORIAEXP, passes its records one by one to importNote and asks the user to accept the counts
 * before it commits. A note whose history is missing or full goes to the error list and the import
 * continues, while other failures end it. Failures travel up as codes through step, which keeps
 * the text of the first one for giveUp.
 */
#include "clinical/evolution_import.h"

#include "frame/input_file.h"
#include "frame/pass.h"
#include "frame/procedure.h"
#include "platform/data/transaction.h"
#include "platform/dictionary/histories.h"
#include "platform/dictionary/other_programs.h"
#include "platform/dictionary/work_files.h"
#include "platform/system/disk.h"
#include "platform/system/programs.h"

namespace dialisis {
namespace {

// A longer note is cut to this length in the error list.
constexpr int kErrorLineWidth = 1000;
constexpr int kErrorRuleWidth = 102;

constexpr char kOldCopyStays[] =
    "Error al remover archivo .. re-intente esta operación en unos segundos... muchas gracias";
constexpr char kNotCopied[] =
    "Error al descargar archivo de importación.. re-intente esta operación en unos segundos... muchas gracias";

// Reads into HCL the history of the patient of the note in HIS2.
Code readHistory() {
  // The insurer code of the note is reduced to its whole part before it is used in the key of the
  // histories.
  return HClinicas.lookUp(HClinicas.KeyCodigo, {Number(HIS2.CodigoMutual).truncated(),
                                                HIS2.NroAfiliado, HIS2.Letra, HIS2.CodigoCentro});
}

// To the first memo of HCL that has room for it; false when none has.
bool append(std::string_view note) {
  // A note is never split: it goes whole to the end of the first memo that accepts the longer
  // text. If Informe has room for 200 characters, a note of 500 goes to Informe2, and a later one
  // of 100 still goes to Informe, so notes need not stand in the order of arrival.
  for (auto* memo :
       {&HCL.Informe, &HCL.Informe2, &HCL.Informe3, &HCL.Informe4, &HCL.Informe5, &HCL.Informe6,
        &HCL.Informe7, &HCL.Informe8, &HCL.Informe9, &HCL.Informe10, &HCL.Informe11, &HCL.Informe12,
        &HCL.Informe13, &HCL.Informe14, &HCL.Informe15}) {
    if (memo->set(memo->str() + std::string(note))) return true;
  }
  return false;
}

// Writes five lines for the note in HIS2: the patient, the text, an empty line and two rules. It
// stops at the first line that fails, and its caller then ends the import.
Code listAsError() {
  const std::string rule(kErrorRuleWidth, ':');
  const std::string lines[] = {"PACIENTE: " + HIS2.Nombre.str(),
                               std::string(left(HIS2.Evolucion, kErrorLineWidth)), "", rule, rule};
  for (const std::string& line : lines) {
    if (const Code code = AltasProfe.add(line); failed(code)) return code;
  }
  return Code::Ok;
}

void showErrors() {
  if (failed(viewTextFile(AltasProfe.physicalName()))) {
    reportFailure("No se ha podido mostrar el Informe de Errores");
  }
}

class EvolutionImport {
 public:
  void run();

 private:
  // After a loop without failures, read equals appended plus notUpdated, because importNote counts
  // each note in exactly one of the two.
  struct Tally {
    int32_t read = 0;
    int32_t appended = 0;
    int32_t notUpdated = 0;
    // Of the last note that found its history.
    Date period;
  };

  void import();
  Code prepareFiles();
  Code importNotes(Transaction& transaction);
  Code importNote();
  // Passes `code` on, and keeps `text` for the user when it is the first failure.
  Code step(Code code, std::string text);
  // Needs failure_ to be filled, so it is called only after a failure that went through step.
  void giveUp() { window_.PROC_DESHACERYSALIR(failure_); }
  bool userAgrees() const;

  Procedure window_{"IMPORTACIÓN", {AltasProfe, BajasPami, HClinicas, HISTORIAEXP}};
  std::string path_;
  // The window displays the appended count straight from here.
  Tally tally_;
  std::string failure_;
};

// The controls are bound to path_ and tally_ and the import button calls back into this object, so
// it must live as long as the window runs.
void EvolutionImport::run() {
  const Control purpose = label(
      "Este proceso transferirá información a las HC de c/paciente obtenida de la EVOLUCIÓN "
      "de los mismos detalladas en el sistema de HISTORIAS CLÍNICAS (Orquen)");
  const Control file = fileEntry({.prompt = "Archivo importación evolución:",
                                  .path = path_,
                                  .dialogTitle = "Seleccione un archivo"});
  const Control exit = window_.exitButton();
  window_.onOpen = [&] { window_.setTabOrder({file, exit}); };
  window_.run(
      column({purpose.width(90), separator(),
              fields({file, display("Total Pacientes actualizados:", tally_.appended, "@n_4b")}),
              row({button("&Importar", [this] { import(); }).icon(Icon::Import),
                   button("&Mostrar Errores de Importación", showErrors).icon(Icon::Search),
                   stretch(), exit})}));
}

void EvolutionImport::import() {
  if (!fileExists(path_)) return message("El archivo especificado es INEXISTENTE...");
  // The file is tested where it lies, before prepareFiles replaces HISTORIAEXP, so a wrong choice
  // leaves the working copy as it was.
  if (failed(HISTORIAEXP.checkForeign(path_))) {
    return reportForeignFailure("El archivo especificado no es una exportación de evoluciones...");
  }
  Transaction transaction;
  // The order matters: the transaction takes in HISTORIAEXP, which must already hold the chosen
  // file. If the preparation fails, importNotes does not run.
  if (failed(prepareFiles()) || failed(importNotes(transaction))) return giveUp();
  // A refusal is no failure, so failure_ is empty here and the message is given directly. The
  // histories are left without a commit.
  if (!userAgrees()) return window_.PROC_DESHACERYSALIR("PROCESO ABORTADO POR USUARIO ... ");
  if (failed(step(transaction.commit(), "Error al grabar las historias clínicas"))) return giveUp();
  message("PROCESO FINALIZADO ... " + std::to_string(tally_.notUpdated) +
          " HISTORIAS CLÍNICAS NO PUDIERON ACTUALIZARSE ... Ver Informe");
}

Code EvolutionImport::prepareFiles() {
  if (const Code code = renewWorkFile(window_.files, AltasProfe); failed(code)) {
    return step(code, "Error al remover archivo texto de Informe de Errores anterior...");
  }
  // The replacement runs inside `without`, so that the window's own use of HISTORIAEXP does not
  // stand in its way.
  const Code code =
      window_.files.without(HISTORIAEXP, [&] { return HISTORIAEXP.replaceWith(path_); });
  // The text is chosen before the outcome is known to be a failure; step ignores it when the code
  // is a success.
  return step(code, code == Code::AccessDenied ? kOldCopyStays : kNotCopied);
}

Code EvolutionImport::importNotes(Transaction& transaction) {
  // It stays open until the user answers, so that the counts asked about are those committed.
  if (failed(transaction.begin({HClinicas, HISTORIAEXP})) || failed(transaction.holdInMemory())) {
    return step(lastError().code, "Error al loguear tablas ... abortando");
  }
  // A second import from the same window starts counting from zero.
  tally_ = {};
  const Code code = forEachRecord(HISTORIAEXP, nullptr, {}, [this] { return importNote(); });
  // If importNote has already recorded a failure, step keeps that more exact text and this one is
  // dropped.
  if (failed(code)) return step(code, "Error al leer el archivo de importación");
  // The list must be written out before the user is asked, since a failure here still ends the
  // import without a commit.
  return step(AltasProfe.flush(), "Error al grabar el Informe de Errores");
}

Code EvolutionImport::importNote() {
  ++tally_.read;
  const std::string& name = HIS2.Nombre.str();
  const Code code = readHistory();
  // Only a missing history is an expected outcome. Another error says nothing about whether the
  // patient has one, so it ends the import.
  if (failed(code) && code != Code::RecordNotFound) {
    return step(code, "Error al leer la historia clínica del paciente: " + name);
  }
  // Each such note overwrites the period, so the question to the user names that of the last one.
  if (!failed(code)) tally_.period = HIS2.Periodo;

  // The order of the conditions is essential: append() changes HCL, which holds this patient's
  // history only when the lookup has succeeded.
  if (failed(code) || !append(HIS2.Evolucion)) {
    ++tally_.notUpdated;
    return step(listAsError(), "Error al agregar registro Paciente: " + name +
                                   "  en archivo de informe de errores de importación");
  }
  ++tally_.appended;
  // append() changed only the buffer; this writes it to the file. A failure ends the import, so
  // the count raised just before is never offered for acceptance.
  return step(HClinicas.put(),
              "Error al agregar Evolución sobre el paciente: " + name + " ... El proceso abortará");
}

Code EvolutionImport::step(Code code, std::string text) {
  // lastError() is read here, so step must follow the failing call at once, before another file
  // operation can replace the error.
  if (failed(code) && failure_.empty()) failure_ = std::move(text) + "|" + lastError().describe();
  return code;
}

// With 12 notes read and 10 placed, the question speaks of 10 patients out of 12 notes. The other
// two are reported after the commit.
bool EvolutionImport::userAgrees() const {
  return confirm(
      "Se incorporará información de la |evolución de: " + std::to_string(tally_.appended) +
          " Pacientes |sobre un TOTAL de: " + std::to_string(tally_.read) +
          " evoluciones contenidas en el archivo de importación "
          "|correspondiente al periodo: " +
          format(tally_.period, "@d14") + "||ESTÁ UD. DE ACUERDO ?",
      "ATENCION !!!");
}

}  // namespace

// Each call builds a new object, so path, counts and failure text start empty.
void IMP_EVO_HC() { EvolutionImport().run(); }

}  // namespace dialisis
