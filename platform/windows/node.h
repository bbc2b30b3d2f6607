// What a Control is inside. For the window layer, and for code that makes a new kind of control.
#pragma once

#include "platform/windows/controls.h"

namespace dialisis {

class Window;

struct Control::Node {
  // Everything but the children and what the variable and the conditions decide.
  ControlView view;
  Controls children;
  Ref variable;
  Picture picture;
  std::function<std::string()> computed;
  // Of a check, unticked and ticked; of options, one for each item.
  std::vector<Value> values;
  Condition isVisible;
  Condition isEnabled;
  bool required = false;
  bool unseen = false;
  Action onAccept;
  std::function<bool(const Input&)> onInput;

  // Both set when the window opens.
  Window* window = nullptr;
  Node* parent = nullptr;

  bool is(ControlKind kind) const { return view.kind == kind; }
  bool holdsValue() const;
  // Neither it nor anything around it is hidden or disabled.
  bool isUsable() const;
  bool takesFocus() const;
  // On no tab, or on those that their sheets show.
  bool isInFront() const;
  void bringToFront();

  // Both are false, and leave the variable alone, when the value does not fit.
  [[nodiscard]] bool takeTyped(const std::string& text);
  [[nodiscard]] bool takeChoice(int index);

  ControlView draw() const;
};

}  // namespace dialisis
