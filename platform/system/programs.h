// Other programs. They get a list of arguments, and no shell ever sees it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/error.h"

namespace dialisis {

// The names that program files have, as a pattern for the file dialog.
#ifdef _WIN32
inline const std::string kProgramFiles = "*.Exe";
#else
inline const std::string kProgramFiles = "*.*";
#endif

// The program, by its path in any case or by a name that the system finds, and then its arguments.
using Command = std::vector<std::string>;

// Fails when it cannot start; does not wait for it to end.
Code startProgram(Command command);
// Starts the system's viewer with the file's absolute path as its only argument.
Code viewTextFile(std::string_view path);

// For tests: `starter` is called in place of starting anything. Null puts the real one back.
void setProgramStarter(std::function<Code(const Command&)> starter);

}  // namespace dialisis
