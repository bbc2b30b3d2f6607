// Other programs that a test runs to their end, with a list of arguments and no shell. They are
// spawned, never forked: a fork of a process with threads is more than ThreadSanitizer can follow.
#pragma once

#include <string>
#include <vector>

namespace dialisis {

// Its exit status: -1 when it did not start or was killed. The first argument is the program, by
// its path or by a name that PATH finds. Its standard output goes to `output` when one is given.
int runProgram(std::vector<std::string> arguments, std::string* output = nullptr);

// What it wrote on its standard output. The test fails unless it ended with 0.
std::string outputOf(std::vector<std::string> arguments);

// While it lives, PATH finds under that name a shell script of those lines before any other
// program; it lies in a hidden folder of the current one.
class ProgramOnPath {
 public:
  ProgramOnPath(const std::string& name, const std::string& script);
  ProgramOnPath(const ProgramOnPath&) = delete;
  ~ProgramOnPath();

 private:
  std::string oldPath_;
};

}  // namespace dialisis
