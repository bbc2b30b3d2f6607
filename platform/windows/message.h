// Message boxes, popup menus and the file dialog. Each blocks its procedure until it is answered.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/windows/scene.h"

namespace dialisis {

enum Button : int {
  BUTTON_OK = 1,
  BUTTON_YES = 2,
  BUTTON_NO = 4,
  BUTTON_ABORT = 8,
  BUTTON_RETRY = 16,
  BUTTON_IGNORE = 32,
  BUTTON_CANCEL = 64,
};

struct Message {
  // "|" starts a new line.
  std::string text;
  std::string title;
  MessageIcon icon = MessageIcon::None;
  int buttons = BUTTON_OK;
  // The first when it is none of the buttons.
  Button defaultButton = BUTTON_OK;
  // For this box alone, in the order of Button and with commas between them: ",SI,NO". An empty one
  // keeps its default.
  std::string_view captions;
};

// Esc and the close box answer Cancel, or the only button; a box that has neither ignores them.
Button message(const Message& box);
// A plain message: the text alone and one OK button.
void message(std::string text);

// "|" separates the items, "~" disables one and "-" is a line. Gives the number of the item chosen,
// from 1 and not counting lines, or 0.
int popup(std::string_view items);

// `kinds` alternates descriptions and patterns: "Texto|*.txt|Todos|*.*". Gives an existing file.
std::optional<std::string> chooseFile(std::string title, std::string path, std::string_view kinds);

}  // namespace dialisis
