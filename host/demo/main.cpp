// dialisis-demo DIR [PATIENTS MONTHS]: fills an empty folder with a fictional dialysis centre.
#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>

#include "host/demo/catalogue.h"
#include "host/demo/subjects.h"
#include "platform/system/disk.h"

namespace dialisis::demo {
namespace {

namespace fs = std::filesystem;

constexpr int kMostPatients = 10'000;
constexpr int kMostMonths = 360;

// The counts here serve when only the folder is given.
struct Request {
  std::string folder;
  int patients = 48;
  int months = 24;
};

// The subject completes the error message, after "error al crear".
struct Step {
  const char* subject;
  Code (*write)(const Clinic&);
};
// Run from top to bottom. The samples folder comes first because later steps copy their files into
// it.
constexpr Step kSteps[] = {
    {"la carpeta de muestras", [](const Clinic&) { return makeFolder(kSamples); }},
    {"los centros", writeCentres},
    {"las tablas de códigos", writeCodeTables},
    {"las tablas del SINTRA", writeSintraTables},
    {"los pacientes", writePatients},
    {"las bajas", writeDischarges},
    {"las órdenes de prestación", writeServiceOrders},
    {"los incentivos", writeIncentives},
    {"los informes médicos", writeMedicalReports},
    {"los datos de diálisis", writeDialysisData},
    {"el seguimiento nutricional", writeNutrition},
    {"la facturación", writeInvoices},
    {"la planilla de sesiones", writeSessionSheet},
    {"las muestras de resultados", writeResultsSamples},
    {"la muestra de exportación", writeSentExportSample},
    {"la muestra de pre-emulación", writeEmulationSample},
    {"la muestra de evoluciones", writeEvolutionSample},
    {"la muestra de firma", writeSignatureSample},
    {"la configuración", writeSettings},
};

// The whole text must be a number: "12x" stops before the end and is refused, as are an empty text
// and a number too big for int. The count may already be changed when this returns false, so the
// caller must then drop it.
bool readCount(std::string_view text, int most, int& count) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, count);
  return error == std::errc() && stop == end && count >= 1 && count <= most;
}

// Takes one argument or three; two are refused, as the counts go together. A first argument that
// starts with a dash is not taken for a folder, so "--help" brings up the usage text.
std::optional<Request> readRequest(const std::vector<std::string>& arguments) {
  if (arguments.empty() || arguments[0].empty() || arguments[0].starts_with('-')) return {};
  Request request = {resolvePath(arguments[0])};
  if (arguments.size() == 1) return request;
  if (arguments.size() == 3 && readCount(arguments[1], kMostPatients, request.patients) &&
      readCount(arguments[2], kMostMonths, request.months)) {
    return request;
  }
  return {};
}

// Returns false whatever the message, so that a caller can report and fail in one statement.
bool report(const std::string& failure) {
  std::cerr << "dialisis-demo: " << failure << '\n';
  return false;
}

// Stops at the first step that fails; what was written until then is left for undo.
bool writeAll(const Clinic& clinic) {
  for (const Step& step : kSteps) {
    if (failed(step.write(clinic))) {
      return report(std::string("error al crear ") + step.subject + ": " + lastError().describe());
    }
  }
  return true;
}

// Half a demonstration would pass for a whole one, and the next run would refuse the folder.
void undo(const fs::path& folder, bool madeHere) {
  // With an error code passed, a failed removal doesn't throw, and the loop goes on to the other
  // entries.
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    fs::remove_all(entry, error);
  }
  // A folder that was there before the run is emptied but kept.
  if (madeHere) fs::remove(folder, error);
}

bool fill(const Request& request) {
  const std::string& folder = request.folder;
  // Asked before makeFolder, after which the folder would exist in either case.
  const bool madeHere = !folderExists(folder);
  // The steps write under relative names, such as dialisis.ini, so the request's folder has to
  // become the current one.
  if (failed(makeFolder(folder)) || failed(setCurrentFolder(folder))) {
    return report("no se puede usar la carpeta " + folder + ": " + lastError().describe());
  }
  // This must come before any writing, because undo deletes whatever the folder holds. On an error
  // is_empty gives false, so a folder that can't be read is refused too.
  if (std::error_code error; !fs::is_empty(folder, error)) {
    return report("la carpeta " + folder + " no está vacía");
  }
  if (writeAll(Clinic(request.patients, request.months))) return true;
  undo(folder, madeHere);
  return false;
}

// The exit code is 2 for wrong arguments, 1 when the folder could not be filled and 0 when it was.
int run(const std::vector<std::string>& arguments) {
  const std::optional<Request> request = readRequest(arguments);
  if (!request) {
    std::cerr << "Uso: dialisis-demo CARPETA [PACIENTES MESES]\n"
              << "PACIENTES va de 1 a " << kMostPatients << " y MESES de 1 a " << kMostMonths
              << ".\n";
    return 2;
  }
  return fill(*request) ? 0 : 1;
}

}  // namespace
}  // namespace dialisis::demo

// Leaves out the program's name, so the folder is argument 0 from here on.
int main(int argc, char** argv) { return dialisis::demo::run({argv + 1, argv + argc}); }
