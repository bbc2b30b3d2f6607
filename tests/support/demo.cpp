#include "tests/support/demo.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/folder.h"

namespace dialisis {

int runDemonstration(std::vector<std::string> arguments) {
  std::string program = builtFile("bin/dialisis-demo");
  std::vector<char*> argv = {program.data()};
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  pid_t child;
  if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace dialisis
