/*
 * Starts other programs from argument lists and turns a failed start or a bad exit status into a
 * Code, with viewTextFile going through startProgram and so through the substitute when one is
 * set.
 */
#include "platform/system/programs.h"

#include <utility>

#include "platform/system/disk.h"
#include "platform/system/os.h"

namespace dialisis {
namespace {

std::function<Code(const Command&)> substitute;

}  // namespace

Code startProgram(Command command, std::chrono::milliseconds watch) {
  if (command.empty()) return fail(Code::FileNotFound);
  std::string& program = command.front();
  // A bare name equals its base name and is left for the system to find; one with a separator is
  // resolved to its real case.
  if (program != baseName(program)) program = resolvePath(program);
  // Called after the path is resolved, so it receives what would have been started.
  if (substitute) return substitute(command);
  int status = 0;
  const std::error_code answer = os::spawn(command, watch, &status);
  if (answer) return failBecause("No se pudo iniciar " + program, answer.value());
  if (status != 0) return failBecause(program + " terminó con un error", status);
  return succeed();
}

Code viewTextFile(std::string_view path) {
  if (!fileExists(path)) return fail(Code::FileNotFound);
  const std::string shown = resolvePath(path);
  if (failed(startProgram({os::textViewer(), shown}, kStartFailsWithin))) {
    return failBecause("No hay en esta estación un programa que muestre el archivo " + shown,
                       lastError().driverCode);
  }
  return succeed();
}

void setProgramStarter(std::function<Code(const Command&)> starter) {
  substitute = std::move(starter);
}

}  // namespace dialisis
