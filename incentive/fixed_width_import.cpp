/*
 * Imports a month's results from a plain text file into `PROVLAB`, and offers the workbook that
 * describes its layout. `import` copies the chosen file to the work file and then goes through it
 * twice: `checkFile` makes sure that each line names a patient not yet recorded for the month, and
 * `addRecords` reads the results and adds them. Both use `pass`, which fills `PAM5` with the
 * identity of a line before the step sees it. Each pass has its own transaction and stops at the
 * first fault.
 */
#include "frame/exchange.h"
#include "frame/input_file.h"
#include "frame/procedure.h"
#include "incentive/fixed_width_layout.h"
#include "incentive/imports.h"
#include "platform/data/transaction.h"
#include "platform/dictionary/incentives.h"
#include "platform/dictionary/patients.h"
#include "platform/dictionary/work_files.h"
#include "platform/system/disk.h"
#include "platform/system/download.h"
#include "platform/system/spreadsheet.h"

namespace dialisis {
namespace {

const std::string kWorkbook = "FORMATO55.xlsx";
// The layout workbook is a few kilobytes.
constexpr int64_t kLargestWorkbook = 16 << 20;

constexpr WorkCopyTexts kCopyTexts{
    .noSuchFile = "Seleccione un archivo válido...",
    .oldOneStays = "Error al remover archivo anterior de proceso..  abortando",
    .notCopied = "Error al transferir archivo a la carpeta de trabajo..  abortando"};

// Gives the code of the first step that fails; without an address nothing is downloaded.
Code fetchWorkbook() {
  std::string url;
  if (const Code code = updateServerUrl("/actualizaciones/" + kWorkbook, url); failed(code)) {
    return code;
  }
  // A page of the server's or a file cut short would otherwise take the place of a good copy.
  return download(
      url, joinPath(GLO.PathArchivos, kWorkbook), kLargestWorkbook,
      [](int64_t, int64_t) { yield(); },
      [](std::string_view path) { return checkWorkbook(path, yield); });
}

// Of the patient and month in PAM5.
Fault checkNotRecorded() {
  // Not finding the record is the good outcome here. The key is taken from `PAM5`, so
  // `readFixedWidthIdentity` must have filled it for this same line.
  const Code code = PROVLAB.get(PROVLAB.KeyUnica);
  if (code == Code::RecordNotFound) return std::nullopt;
  if (failed(code)) return readFault(PROVLAB);
  return "Yá posee un registro del periodo a procesar del paciente:  " + PAC.NOMBRE.str() +
         " ...EL PROCESO ABORTARÁ";
}

// Serves one period and one insurer, fixed when the window is opened; a line for any other is a
// fault.
class FixedWidthImport {
 public:
  FixedWidthImport(Date period, double insurer) : period_(period), insurer_(insurer) {}
  void run();

 private:
  void downloadWorkbook();
  void import();
  // Each of these two is false when it has closed the window.
  bool begin(Transaction& transaction);
  bool checkFile();
  void addRecords();
  // Takes `step` with each line whose identity is sound, and that in PAM5, until the first fault.
  Fault pass(const LineStep& step);

  Procedure window_{"Interfase Importación Incentivos", {InterfaseInc55, Log2, PROVLAB, Pacientes}};
  const Date period_;
  const double insurer_;
  std::string path_;
};

void FixedWidthImport::run() {
  window_.run(column(
      {label("Para proceder a importar  la información correspondiente a los \"Incentivos\", "
             "deberá generar\nun archivo plano (texto) respetando la estructura siguiente:"),
       row({button("&Descargar Archivo", [this] { downloadWorkbook(); }).icon(Icon::Import),
            stretch()}),
       separator(),
       fileEntry({.prompt = "&Archivo:",
                  .path = path_,
                  .dialogTitle = "Seleccione el archivo",
                  .kinds = "All Files|*.txt",
                  .inCapitals = true}),
       row({stretch(), window_.exitButton(),
            button("&Importar", [this] { import(); }).icon(Icon::Run)})}));
}

void FixedWidthImport::downloadWorkbook() {
  const char* const tryAgain =
      "Se ha producido un error al intentar descargar el archivo ... reinténtelo en un unos "
      "segundos..";
  if (failed(renewWorkFile(window_.files, Log2))) return reportFailure(tryAgain);
  if (failed(fetchWorkbook())) return reportFailure("Error al descargar archivo... ");
  message("Se ha descargado en:  " + GLO.PathArchivos + " un archivo de nombre: " + kWorkbook);
}

void FixedWidthImport::import() {
  // The order matters: `checkFile` reads the work copy that the first call makes, and nothing is
  // added unless the whole file has passed the check.
  if (copyChosenFile(window_.files, InterfaseInc55, path_, kCopyTexts) && checkFile()) addRecords();
}

bool FixedWidthImport::begin(Transaction& transaction) {
  // The patients are only read, but would otherwise be locked and unlocked for every line.
  if (!failed(transaction.begin({PROVLAB, Pacientes}))) return true;
  window_.PROC_DESHACERYSALIR(
      "Error al loguear tablas para iniciar la transaccion indicada ... abortando");
  return false;
}

// Looks only at identities; the results are not read until `addRecords`. Two lines for one patient
// both pass, since the first is not in the table yet.
bool FixedWidthImport::checkFile() {
  Transaction transaction;
  if (!begin(transaction)) return false;
  const Fault fault = pass([](const ImportLine&) { return checkNotRecorded(); });
  // This pass has added nothing, so undoing it merely ends the transaction. It comes before the
  // message, so that the tables are not held while the user reads it, and before `addRecords`
  // begins its own.
  transaction.rollBack();
  if (!fault) return true;
  message(*fault);
  window_.leave();
  return false;
}

// Reads and adds line by line, so a wrong value is found when the lines before it are already
// added, though not yet committed.
void FixedWidthImport::addRecords() {
  Transaction transaction;
  if (!begin(transaction)) return;
  const Fault fault = pass([](const ImportLine& line) -> Fault {
    if (const Fault wrongValue = readFixedWidthResults(line)) return wrongValue;
    if (!failed(PROVLAB.add())) return std::nullopt;
    return "Error al agregar registro nro.: " + std::to_string(line.number) + " ABORTANDO";
  });
  // The lines before a failed check stay; those before a failed read or add do not.
  const Code last = lastError().code;
  if (fault && failed(last) && last != Code::RecordNotFound)
    return window_.PROC_DESHACERYSALIR(*fault);
  if (failed(transaction.commit())) {
    return window_.PROC_ERRORTRANSACCION("No se pudo guardar la importación");
  }
  message(fault.value_or("PROCESO FINALIZADO ..."));
}

// `step` can rely on `PAM5` holding the identity of the line, with the right period and insurer,
// because it is not called when `readFixedWidthIdentity` finds a fault.
Fault FixedWidthImport::pass(const LineStep& step) {
  return firstFault(InterfaseInc55, path_, [&](const ImportLine& line) {
    const Fault fault = readFixedWidthIdentity(line, period_, insurer_);
    return fault ? fault : step(line);
  });
}

}  // namespace

void WINIMPORTMASIVAINC55(Date period, double insurer) {
  // Any day of the month will do for the caller: the period is brought to the first, since the
  // lines are compared with it as whole dates.
  FixedWidthImport(period.firstOfMonth(), insurer).run();
}

}  // namespace dialisis
