// What the benches share. Each figure comes as a pair, Subject/ours and Subject/reference.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "platform/system/error.h"
#include "tests/support/folder.h"

namespace dialisis {

// The demonstration centre at one size, which is the current folder and GLO.PathArchivos while this
// lives; GLO.Cuenta is its main centre. dialisis-demo makes each size once a month, under
// bench-data/ in the build folder. Close the files before it goes.
class DemoFolder {
 public:
  // Scratch is a copy, for benches that write.
  enum Use { ReadOnly, Scratch };
  static constexpr int kCentre = 105;

  DemoFolder(int patients, int months, Use use = ReadOnly);

 private:
  DataFolder scratch_;
};

// Ends the run unless the operation succeeded: a figure for work that failed would mean nothing.
void require(Code code);
void require(bool condition, const std::string& what);

}  // namespace dialisis
