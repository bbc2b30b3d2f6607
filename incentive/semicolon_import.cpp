/*
 * Adds the records of a chosen text file to PROVLAB, all of them or none. process() settles the
 * period and copies the file, then addRecords() opens one transaction in which readSemicolonLine()
 * fills and checks PAM5 for each line with text, and PROVLAB.add() stores it. The first fault ends
 * the reading, rolls back and closes the window, so a corrected file means starting again.
 * `scope_` links the entries on the window to the checks made on the lines.
 */
#include "frame/code_lookup.h"
#include "frame/input_file.h"
#include "frame/pick_lists.h"
#include "incentive/imports.h"
#include "incentive/semicolon_layout.h"
#include "platform/data/transaction.h"
#include "platform/dictionary/centres.h"
#include "platform/dictionary/incentives.h"
#include "platform/dictionary/insurers.h"
#include "platform/dictionary/work_files.h"

namespace dialisis {
namespace {

constexpr WorkCopyTexts kCopyTexts{
    .noSuchFile = "Por favor especifique el archivo a procesar ...",
    .oldOneStays = "Error al remover TXT de procesos... abortando",
    .notCopied = "Error al recuperar TXT para efectivizar el proceso solicitado ... abortando"};

// Reads the affiliate from PAM5, so it has to be called before anything else changes that buffer.
// Any failure of add() gets this text, which offers a duplicate as the possible cause.
std::string notAdded() {
  return "Error al agregar Registro en tabla Incentivos |Puede ser que el informe del paciente, "
         "Nro.Afiliado: " +
         PAM5.NROAFILIADO.str() +
         " sobre el periodo |indicado yá se encuentre registrado ... abortando  ";
}

class SemicolonImport {
 public:
  void run();

 private:
  CodeLookup lookup(std::string prompt, Ref code, CodeTable table);
  void process();
  void addRecords();
  // Both roll back and close the window: for a line that fails a check, and for a file's error.
  void refuse(std::string fault);
  void abort(std::string text) {
    window_.PROC_ERRORTRANSACCION(std::move(text), "Error de Transacción:  ");
  }

  Procedure window_{"Importación Masiva Incentivos",
                    {Centros, Mutuales, PROVLAB, Pacientes, Padron1}};
  // Declared above the two lookups, which bind to its members. The period starts empty, so the
  // user has to enter one.
  ImportScope scope_{.centre = GLO.Cuenta, .insurer = kPami};
  std::string path_;
  // Blank lines count too.
  int32_t linesRead_ = 0;
  CodeLookup centre_ =
      lookup("&Centro:", scope_.centre, codeTable(Centros.KeyCodigo, CEN.Nombre, CENTROS));
  CodeLookup insurer_ = lookup("C&obertura:", scope_.insurer, insurers());
};

// The window answers its caller as the last pick list answered it.
CodeLookup SemicolonImport::lookup(std::string prompt, Ref code, CodeTable table) {
  // The capture copies the table's own pick list before the member is overwritten; calling
  // table.pickList inside would make the lambda call itself. GlobalResponse is read straight after
  // the list closes, while it still holds that list's answer.
  table.pickList = [this, pickList = table.pickList] {
    pickList();
    window_.response = GlobalResponse;
  };
  return CodeLookup({.prompt = prompt, .code = code, .picture = "@n_4b", .table = table});
}

void SemicolonImport::run() {
  centre_.show();
  insurer_.show();
  const Control entries =
      fields({entry("&Periodo:", scope_.period, "@d14b"), centre_.control(), insurer_.control(),
              fileEntry({.prompt = "&Archivo a importar:",
                         .path = path_,
                         .dialogTitle = "Seleccione un archivo"}),
              display("Registros Leídos:", linesRead_, "@n_4")});
  window_.run(column(
      {label("Este proceso permite la importación masiva de los resultados a través de un archivo "
             "plano (texto)"),
       separator(), entries,
       row({button("&Formato Archivo Importación", WINFORMATOARCHIVO).icon(Icon::Help), stretch(),
            button("Procesar &Información", [this] { process(); }).icon(Icon::Run),
            window_.exitButton()})}));
}

void SemicolonImport::process() {
  // Brought to the first of the month because checkDates() compares periods for equality: the 15th
  // of March becomes the 1st. The test for an empty period follows, and relies on an empty date
  // staying empty here.
  scope_.period = scope_.period.firstOfMonth();
  if (scope_.period.empty()) {
    message("Ingrese el periodo sobre el cual desea procesar la importación de datos");
    return window_[scope_.period].focus();
  }
  if (copyChosenFile(window_.files, Padron1, path_, kCopyTexts)) addRecords();
}

void SemicolonImport::addRecords() {
  linesRead_ = 0;
  Transaction transaction;
  if (failed(transaction.begin({PROVLAB}))) {
    return abort("Error al loguear Tablas para efectivizar el proceso solicitado... abortando");
  }
  // A Fault carries only a text, so this flag tells a failed add(), which goes to abort(), from a
  // line that did not pass its checks, which goes to refuse().
  bool addFailed = false;
  const Fault fault = firstFault(Padron1, path_, [&](const ImportLine& line) -> Fault {
    if (!line.text.empty()) {
      if (const Fault wrongLine = readSemicolonLine(line, scope_)) return wrongLine;
      addFailed = failed(PROVLAB.add());
      if (addFailed) return notAdded();
    }
    // Reached only when the line gave no fault. If the third line fails, the count stays at 2, and
    // the records already added are rolled back with the rest.
    ++linesRead_;
    return std::nullopt;
  });
  if (fault) return addFailed ? abort(*fault) : refuse(*fault);
  if (failed(transaction.commit())) return abort("No se pudo guardar la importación");
  message(linesRead_ == 0 ? "SIN REGISTROS PARA PROCESAR .... "
                          : "Se procesaron : " + std::to_string(linesRead_) + " registros");
}

void SemicolonImport::refuse(std::string fault) {
  // Rolled back before the messages, so the transaction is not held open while the user reads
  // them.
  rollBackOpenTransaction();
  message(std::move(fault));
  message("El proceso abortará..");
  window_.leave();
}

}  // namespace

void IMPMASIVAINCENTIVOS() { SemicolonImport().run(); }

}  // namespace dialisis
