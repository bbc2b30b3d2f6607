#include "host/session.h"

#include "platform/dictionary/centres.h"
#include "platform/dictionary/globals.h"
#include "platform/system/disk.h"
#include "platform/system/ini.h"

namespace dialisis {
namespace {

constexpr char kUsage[] =
    "Uso: dialisis [--datos CARPETA] [--centro N] [PROCEDIMIENTO [ARGUMENTO...]]";

struct Options {
  std::string folder = ".";
  // 0 leaves it to the settings file.
  int16_t centre = 0;
  // The procedure and its arguments.
  Words call;
};

// Why the options cannot be read, if they cannot.
std::string readOptions(Words words, Options& options) {
  for (; !words.empty() && words[0].starts_with('-'); words = words.subspan(2)) {
    const bool folder = words[0] == "--datos";
    if (!folder && words[0] != "--centro") return "No existe la opción " + words[0] + ".";
    if (words.size() < 2) {
      return std::string("Falta ") + (folder ? "la carpeta" : "el número de centro") +
             " después de " + words[0] + ".";
    }
    if (folder) {
      options.folder = words[1];
    } else if (!readArgument(words[1], options.centre) || options.centre == 0) {
      return refusal(words[0], words[1], "un número entero de 1 a 32767");
    }
  }
  options.call = words;
  return {};
}

// These two return the problem, if there is one.

std::string enterFolder(const std::string& given) {
  const std::string folder = resolvePath(given);
  if (!folderExists(folder)) return "No existe la carpeta de datos:\n" + folder;
  if (!folderIsWritable(folder)) return "La carpeta de datos es de solo lectura:\n" + folder;
  if (failed(setCurrentFolder(folder))) {
    return "No se puede usar la carpeta de datos:\n" + folder + "\n" + lastError().describe();
  }
  GLO.PathArchivos = currentFolder();
  // The data folder and the folders in it are where files are replaced.
  sweepSideFiles(GLO.PathArchivos, true);
  return {};
}

std::string chooseCentre(int16_t centre) {
  if (centre == 0 && !readArgument(readIni("dialisis.ini", "General", "Centro"), centre))
    centre = 0;
  GLO.Cuenta = centre;
  if (centre != 0) return {};
  return "No se indicó el centro en uso.\nEscriba su código como Centro= en la sección [General] de\n" +
         joinPath(GLO.PathArchivos, "dialisis.ini") + "\no use la opción --centro.";
}

// Whatever is wrong with the file is for the first procedure that needs it to tell.
std::string describeCentre() {
  const std::string code = "Centro " + std::to_string(GLO.Cuenta);
  if (failed(Centros.open())) return code;
  const bool found = !failed(Centros.lookUp(Centros.KeyCodigo, {GLO.Cuenta}));
  Centros.close();
  return found ? code + " · " + CEN.Nombre.str() : code;
}

}  // namespace

Session startSession(Words commandLine) {
  Options options;
  if (const std::string misfit = readOptions(commandLine, options); !misfit.empty()) {
    return {.problem = misfit + "\n" + kUsage, .misused = true};
  }

  Library module;
  const std::string path = joinPath(programFolder(), "../lib/libdialisis.so");
  if (failed(module.load(path))) {
    return {.problem = "No se puede cargar el módulo:\n" + path + "\n" + lastError().describe()};
  }
  std::string problem;
  Launch first;
  if (!options.call.empty()) {
    first = launchOf(module, options.call.front(), options.call.subspan(1), problem);
    if (!first) return {.problem = problem, .misused = true};
  }
  problem = enterFolder(options.folder);
  if (problem.empty()) problem = chooseCentre(options.centre);
  if (!problem.empty()) return {.problem = problem};
  return {.menus = menusOf(module), .centre = describeCentre(), .first = std::move(first)};
}

}  // namespace dialisis
