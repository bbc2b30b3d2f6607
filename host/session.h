// What the program sets up before it shows anything.
#pragma once

#include <string>
#include <vector>

#include "host/entry_points.h"

namespace dialisis {

struct Session {
  std::vector<Menu> menus;
  // For the status bar.
  std::string centre;
  // The procedure that the command line names, if any.
  Launch first;
  // Why the program cannot work; the rest is then empty.
  std::string problem;
  // The problem lies in the command line itself.
  bool misused = false;
};

// Follows [--datos DIR] [--centro N] [PROCEDURE [ARG...]]: loads the module, and sets the globals
// and the current folder. Of an option given twice the last holds.
Session startSession(Words commandLine);

}  // namespace dialisis
