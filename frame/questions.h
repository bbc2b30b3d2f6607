// The plain messages and yes-or-no questions that procedures show with texts of their own.
#pragma once

#include <string>
#include <string_view>

#include "platform/windows/message.h"

namespace dialisis {

// A plain message with the cause of the last error on a line under it. Rolls back first, so that no
// other station waits for the user to read it.
void reportFailure(std::string_view text);
// The same for a file from outside that could not be taken: `notOfItsKind` blames its content, and
// only when that was the cause. A full disk, missing rights or another station's hold come first,
// so that nobody goes for a new copy of a sound file.
void reportForeignFailure(std::string_view notOfItsKind);

struct Question {
  std::string text;
  std::string title = "ATENCIÓN !!";
  // The captions of its two buttons.
  std::string yes = "SI";
  std::string no = "NO";
  Button byDefault = BUTTON_YES;
  // Asked with the Abort and Ignore buttons, which puts the no first.
  bool noFirst = false;
};

// Beeps and asks with the exclamation icon. Esc does not answer it.
bool confirm(const Question& question);
bool confirm(std::string text, std::string title = Question().title, Button byDefault = BUTTON_YES);

}  // namespace dialisis
