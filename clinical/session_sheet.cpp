/*
 * Opens the session workbook in a spreadsheet program whose path is kept in one record of
 * PathExcel. PAT2, that file's buffer, carries the path between the functions: readPath fills it,
 * WINPATHEXCEL lets the user change it, and PLANILLAMENSUALHD starts the program from it. Failures
 * to read are reported inside readPath, so its callers just leave.
 */
#include "clinical/session_sheet.h"

#include "frame/input_file.h"
#include "frame/pass.h"
#include "frame/procedure.h"
#include "platform/dictionary/spreadsheet_program.h"
#include "platform/system/disk.h"
#include "platform/system/programs.h"

namespace dialisis {
namespace {

// The code under which the path is both looked up and added, which keeps the file to a single
// record.
constexpr uint8_t kOnlyRecord = 1;

// No and Unreadable are kept apart because a missing record may be asked for and added, whereas
// one that could not be read must not be taken for missing.
enum class Stored { Yes, No, Unreadable };

Stored readPath() {
  const Code code = PathExcel.lookUp(PathExcel.KeyCodigo, {kOnlyRecord});
  if (code == Code::RecordNotFound) return Stored::No;
  // A path cut to its field's width would start another program.
  if (!failed(code) && failed(PathExcel.checkStored({PAT2.Path}, PathExcel.position().row))) {
    message(cannotRead(PathExcel));
    return Stored::Unreadable;
  }
  if (!failed(code)) return Stored::Yes;
  AVISOESTANDARTEXTO(AVISO_ERRORLECTURA, PathExcel.label());
  return Stored::Unreadable;
}

// `path` must not point into PAT2, because readPath refills that buffer before the path is used.
void storePath(std::string_view path) {
  // Read again, since another station may have stored the first path meanwhile.
  const Stored stored = readPath();
  // Set after the reading, which would otherwise overwrite them. If the record was unreadable,
  // neither add nor put is tried, yet PAT2 still holds the accepted path for this opening of the
  // sheet.
  PAT2.Codigo = kOnlyRecord;
  PAT2.Path = path;
  if (stored == Stored::No && failed(PathExcel.add())) reportFailure("Error al agregar archivo");
  if (stored == Stored::Yes && failed(PathExcel.put())) {
    reportFailure("Error al actualizar archivo");
  }
}

void openSheet(const std::string& program) {
  beep();
  message({.text = "Si Ud. vá a completar digitalmente |la planilla de sesiones se aconseja|"
                   "GUARDAR la misma bajo un nombre|distinto cada vez a los efectos de |"
                   "conservar la original como plantilla|de datos",
           .title = "ATENCIÓN !!",
           .icon = MessageIcon::Exclamation});
  // A program that starts only to end at once with an error would otherwise leave the user waiting
  // for a sheet that never opens.
  const std::string sheet = resolvePath(joinPath(GLO.PathArchivos, "PLASES.xls"));
  if (failed(startProgram({program, sheet}, kStartFailsWithin))) {
    reportFailure("ERROR: No se ha podido abrir Excel...");
  }
}

}  // namespace

void PLANILLAMENSUALHD() {
  const FileUse files({PathExcel});
  const Stored stored = readPath();
  if (stored == Stored::Unreadable) return;
  if (stored == Stored::No) WINPATHEXCEL();
  // Tested after the dialog too, since cancelling it with no path stored leaves nothing to start.
  if (PAT2.Path.empty()) {
    return message("Parámetro path Excel no especificado o Incorrecto..|Imposible abrir Excel");
  }
  openSheet(PAT2.Path.str());
}

void WINPATHEXCEL() {
  Procedure window(" Ubicación Física Excel", {PathExcel});
  if (readPath() == Stored::Unreadable) return;
  // The entry edits a copy, so that cancelling leaves the stored path in PAT2.
  auto path = PAT2.Path;
  const auto accept = [&] {
    storePath(path);
    window.close();
  };
  window.run(column({fileEntry({.prompt = "Path:",
                                .path = path,
                                .dialogTitle = "Seleccione el archivo",
                                .kinds = "All Files|" + kProgramFiles,
                                .inCapitals = true}),
                     row({stretch(), button("&Aceptar", accept).icon(Icon::Accept),
                          window.exitButton("&Cancelar").icon(Icon::Cancel)})}));
}

}  // namespace dialisis
