/*
 * Starts other programs directly, waits for them and collects their output through a pipe.
 * ProgramOnPath puts a script in front of them by changing PATH for the whole process.
 */
#include "tests/support/programs.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace dialisis {

int runProgram(std::vector<std::string> arguments, std::string* output) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int ends[2] = {-1, -1};
  // Both ends close themselves in the child; the copy made by adddup2 does not inherit that flag
  // and stays as its standard output.
  if (output && pipe2(ends, O_CLOEXEC) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output) posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  pid_t child;
  const int refused = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (output) {
    // While this process held a writing end, read() would never report the end of the output.
    close(ends[1]);
    char block[4096];
    // The output is read to its end before waiting, since a child that fills the pipe would
    // otherwise block forever. A read interrupted by a signal is tried again.
    while (!refused) {
      const ssize_t size = read(ends[0], block, sizeof block);
      if (size > 0) {
        output->append(block, size);
      } else if (size == 0 || errno != EINTR) {
        break;
      }
    }
    close(ends[0]);
  }
  if (refused) return -1;
  int status;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string outputOf(std::vector<std::string> arguments) {
  std::string output;
  // Kept for the message, as the arguments are moved away.
  const std::string program = arguments.front();
  EXPECT_EQ(runProgram(std::move(arguments), &output), 0) << program << " failed";
  return output;
}

ProgramOnPath::ProgramOnPath(const std::string& name, const std::string& script)
    : oldPath_(getenv("PATH") ? getenv("PATH") : "") {
  namespace fs = std::filesystem;
  // Absolute, so that PATH still finds it if the current folder changes.
  const fs::path folder = fs::absolute(".programas");
  fs::create_directories(folder);
  std::ofstream(folder / name) << "#!/bin/sh\n" << script << "\n";
  fs::permissions(folder / name, fs::perms::owner_all);
  setenv("PATH", (folder.string() + ":" + oldPath_).c_str(), 1);
}

ProgramOnPath::~ProgramOnPath() { setenv("PATH", oldPath_.c_str(), 1); }

}  // namespace dialisis
