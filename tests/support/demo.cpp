/*
 * Puts the demonstration program's path before the caller's arguments and runs it.
 */
#include "tests/support/demo.h"

#include "tests/support/folder.h"
#include "tests/support/programs.h"

namespace dialisis {

int runDemonstration(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), builtFile("bin/dialisis-demo"));
  return runProgram(std::move(arguments));
}

}  // namespace dialisis
