// Other programs. They get a list of arguments, and no shell ever sees it.
#pragma once

#include <chrono>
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

// Fails when it cannot start. It waits for the program only up to `watch`, and fails too when the
// program ends within that time with a status other than 0.
Code startProgram(Command command, std::chrono::milliseconds watch = {});
// Long enough for a program that starts but cannot open, such as one whose libraries are missing or
// the system's opener with no program for the file, to have ended and said so by its status.
inline constexpr std::chrono::seconds kStartFailsWithin{2};
// Starts the system's viewer with the file's absolute path as its only argument. Fails, naming the
// file, when the viewer says at once that it cannot show it: a station may have no program for it.
Code viewTextFile(std::string_view path);

// For tests: `starter` is called in place of starting anything. Null puts the real one back.
void setProgramStarter(std::function<Code(const Command&)> starter);

}  // namespace dialisis
