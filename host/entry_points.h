// The module's procedures as the main program offers them: in its menu and on its command line.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/arguments.h"
#include "platform/system/library.h"

namespace dialisis {

// To be run on a procedure's thread.
using Launch = std::function<void()>;

struct Menu {
  struct Entry {
    std::string caption;
    Launch launch;
  };
  std::string title;
  std::vector<Entry> entries;
};

// Without the entries that the module lacks, or a menu that is left empty.
std::vector<Menu> menusOf(const Library& module);

// Empty, with the reason in `problem`, unless that procedure exists, can run without a caller of
// its own, and takes those words. A menu entry given no words asks for its parameters.
Launch launchOf(const Library& module, const std::string& procedure, Words words,
                std::string& problem);

}  // namespace dialisis
