/*
 * Corrects the start of certain lines in a chosen text file and publishes the result in an
 * exchange folder. The chosen file is first copied into the work file Anexo; its corrected lines
 * are then written twice, to Anexo1 and to the published file, with Anexo read afresh each time.
 * Both passes go through writeRectified, so they apply the same rules. The counts shown to the
 * user are those of the first pass.
 */
#include "frame/exchange.h"
#include "frame/input_file.h"
#include "frame/pass.h"
#include "frame/procedure.h"
#include "incentive/emulation.h"
#include "platform/dictionary/work_files.h"
#include "platform/system/disk.h"

namespace dialisis {
namespace {

constexpr char kFolder[] = "RECTIFICADOS";
constexpr int kLongestName = 50;

// How the line of a transport began, and how it must begin now.
constexpr std::pair<std::string_view, std::string_view> kRectifications[] = {
    {";;;0;12;270224", ";;;0;1;270222"},
    {";;;0;12;270221", ";;;0;1;270220"},
};

struct Tally {
  int64_t lines = 0;
  int64_t corrected = 0;
};

// Changes a line only at its very start and by one rule at most: ";;;0;12;270224;X" becomes
// ";;;0;1;270222;X". The new start is one character shorter, so the rest moves left. A line that
// already has a new start matches no rule and stays as it is.
bool rectify(std::string& line) {
  for (const auto& [oldStart, newStart] : kRectifications) {
    if (!line.starts_with(oldStart)) continue;
    line.replace(0, oldStart.size(), newStart);
    return true;
  }
  return false;
}

// Adds the lines of `Anexo`.
Code writeRectified(LineFile& target, Tally& tally) {
  const Code code = forEachLine(Anexo, [&](std::string& line) {
    ++tally.lines;
    // True counts as one. The line is edited in place, so this has to come before it is added to
    // the target.
    tally.corrected += rectify(line);
    return target.add(line);
  });
  // Lines may still be waiting to be written after the last add, so the flush decides whether the
  // pass succeeded. The tally is not reset here; each caller brings a fresh one.
  return failed(code) ? code : target.flush();
}

// Spaces go first so that they do not use up the permitted length. The cut is reckoned from the
// end of the name, which keeps its extension.
std::string outputName(std::string_view path) {
  std::string name = baseName(path);
  std::erase(name, ' ');
  return std::string(slice(name, length(name) - kLongestName, kLongestName));
}

// Not copied from `Anexo1`, which another station may meanwhile fill with its service orders.
void publishRectified(const std::string& name) {
  // Needed only because writeRectified counts as it goes; this second tally is not shown.
  Tally tally;
  const Code code = publish(exchangePath(kFolder, name),
                            [&](LineFile& target) { return writeRectified(target, tally); });
  if (failed(code)) return reportFailure("ERROR AL GENERAR NUEVO ARCHIVO DE PRE-EMULACIÓN..");
  message("El nuevo archivo de Pre-Emulación puede |hallarlo dentro de la siguiente ubicación: |" +
          exchangePath(kFolder) + "|Bajo el nombre: " + name);
}

// Failures come in two kinds: a wrong path or a failed copy leaves the window open for another
// try, while a work file that cannot be replaced or written closes it through giveUp.
void process(Procedure& window, const std::string& path) {
  const auto giveUp = [&](std::string_view text) {
    reportFailure(text);
    window.leave();
  };
  if (!fileExists(path))
    return message("Especifique un nombre correcto del archivo a procesar ...");

  // Before `Anexo1` is emptied, which may be the chosen file.
  const WorkCopy copy = makeWorkCopy(window.files, Anexo, path);
  if (copy == WorkCopy::NotCopied) return reportFailure("No se pudo copiar el archivo a procesar");
  if (copy == WorkCopy::OldOneStays) {
    return giveUp(
        "Se ha producido un error al intentar realizar el proceso ... Archivo Abierto "
        "(ANEXO.TXT)... Abortando");
  }
  // writeRectified only adds lines, so Anexo1 must be emptied or it would keep those of an earlier
  // run.
  if (failed(renewWorkFile(window.files, Anexo1))) {
    return giveUp(
        "Se ha producido un error al intentar realizar el proceso ... Archivo Abierto(ANEXO1.TXT)  "
        "... Abortando");
  }

  Tally tally;
  if (failed(writeRectified(Anexo1, tally))) {
    return giveUp("Error al regenerar archivo de Pre-emulación .... ABORTANDO");
  }
  // A file without lines ends here: no counts are shown and nothing is published.
  if (tally.lines == 0) return;
  // The lines read and processed are the same number, since each line read is also written,
  // whether corrected or not.
  message("PROCESO FINALIZADO ... ||Registros Leídos:  " + std::to_string(tally.lines) +
          "||Registros Procesados: " + std::to_string(tally.lines) +
          "||Registros Corregidos: " + std::to_string(tally.corrected));
  publishRectified(outputName(path));
}

Control instructions() {
  return column({label("Este Proceso reemplazará (si corresponde) los códigos de emulación de los "
                       "traslados en vehículos No ambulacia y vehículos ambulancia"),
                 label("RECTIFICADOS POR PAMI. "), label("Los pasos a seguir son los siguientes:"),
                 label("1. Guarde dentro de alguna carpeta los archivos de pre-emulación que debe "
                       "convertir"),
                 label("2. Seleccione el archivo Emula a convertir a través del botón cuyo ícono "
                       "es un signo de interrogación"),
                 label("3. Una vez especificado el archivo a convertir cliclee el botón "
                       "\"Procesar\"."),
                 label("4. En unos pocos segundos el sistema mostrará el resultado del proceso y "
                       "la ubicación física del NUEVO ARCHIVO DE PRE-EMULACIÓN"),
                 label("5. Una vez procesados los archivos, deberá remitir los mismos a su "
                       "Asociación para su nueva Emulación   ...")});
}

}  // namespace

// `path` is shared by reference between the entry and the button, and stays valid because run()
// returns only when the window is done.
void RECTIFICARCODIGO() {
  Procedure window("Rectificación Códigos Emulación Traslados Pami", {Anexo, Anexo1});
  std::string path;
  window.onOpen = [] { makeExchangeFolder(kFolder, "No se pudo crear la carpeta RECTIFICADOS"); };
  window.run(column({instructions(),
                     fileEntry({.prompt = "&Ubicación Archivo Pre-Emulación:",
                                .path = path,
                                .dialogTitle = "Seleccione un rchivo",
                                .inCapitals = true,
                                .icon = Icon::Help}),
                     // Tab reaches "Salir" before "Procesar", as the window is designed.
                     row({stretch(), window.exitButton(),
                          button("&Procesar", [&] { process(window, path); }).icon(Icon::Run)})}));
}

}  // namespace dialisis
