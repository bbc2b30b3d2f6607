// What the user does, as plain data sent from the desktop or the tests' operator to the procedures.
#pragma once

#include <optional>
#include <string>

#include "platform/windows/scene.h"

namespace dialisis {

enum class KeyCode {
  None,
  // Input::text holds it; the space bar too.
  Character,
  Tab,
  BackTab,
  Enter,
  CtrlEnter,
  Escape,
  Insert,
  Delete,
  Backspace,
  Up,
  Down,
  Left,
  Right,
  PageUp,
  PageDown,
  Home,
  End,
  F1,
  CtrlApostrophe,
  // With Input::control, and on a list the row in Input::index (-1 below the last).
  LeftClick,
  DoubleClick,
  RightClick,
};

inline bool isClick(KeyCode key) {
  return key == KeyCode::LeftClick || key == KeyCode::DoubleClick || key == KeyCode::RightClick;
}

struct Input {
  enum Kind {
    // A key that the focused control does not use itself, or a click. Always sent: Tab, BackTab,
    // Escape, F1, CtrlApostrophe; Enter and CtrlEnter except in a TextBox; Up and Down in an Entry;
    // every key in a List or in a window that takes clicks; every click on a List; DoubleClick on
    // an
    // Entry.
    Key,
    // The mouse or an access key asks for the focus on `control`.
    Focus,
    // The button `control`.
    Press,
    // `index` on a Check, Options, DropList or Sheet.
    Choose,
    // The mouse wheel over the list `control`: `index` rows, downward when positive.
    Wheel,
    // The scroll bar of the list `control`: its arrows and trough as `key` Up, Down, PageUp and
    // PageDown; otherwise the thumb let go at `index`, 0 to 100.
    ScrollBar,
    // `index` rows fit in the list `control`. Sent whenever that differs from its pageRows.
    Resize,
    // The user moved the window to `place`.
    Moved,
    // The frame toolbar's command `index`.
    Command,
    // The window's close box.
    Close,
    // The application has come to the front again.
    Activate,
    // From a window to its lists, never from the desktop: a window that it called has closed.
    Returned,
    // To a layer that is no window: `index` or `text`, as its view says.
    Answer,
  };

  struct Typed {
    int control = 0;
    std::string text;
  };

  Kind kind = Key;
  // Input for a layer that is no longer the innermost is dropped.
  int layer = 0;
  int control = 0;
  KeyCode key = KeyCode::None;
  int index = 0;
  std::string text;
  Place place;
  // The text of the focused Entry or TextBox, only when the user has edited it. It is accepted
  // first, and when it is refused the rest of the input is dropped. Never with Resize, Moved or
  // Activate, which leave the editing alone.
  std::optional<Typed> typed;
};

}  // namespace dialisis
