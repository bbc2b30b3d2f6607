#include "platform/system/programs.h"

#include <utility>

#include "platform/system/disk.h"
#include "platform/system/os.h"

namespace dialisis {
namespace {

std::function<Code(const Command&)> substitute;

}  // namespace

Code startProgram(Command command) {
  if (command.empty()) return fail(Code::FileNotFound);
  std::string& program = command.front();
  if (program != baseName(program)) program = resolvePath(program);
  if (substitute) return substitute(command);
  const std::error_code answer = os::spawn(command);
  if (answer) return failBecause("No se pudo iniciar " + program, answer.value());
  return succeed();
}

Code viewTextFile(std::string_view path) {
  if (!fileExists(path)) return fail(Code::FileNotFound);
  return startProgram({os::textViewer(), resolvePath(path)});
}

void setProgramStarter(std::function<Code(const Command&)> starter) {
  substitute = std::move(starter);
}

}  // namespace dialisis
