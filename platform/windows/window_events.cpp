/*
 * Turns each input into changes of value, focus and state, one at a time, until the window has
 * left. Text typed before an input travels with it and is accepted first, so a button's action
 * works on current values. Closing is only noted while a handler runs; the loop then asks, before
 * it waits again. The focus serial doubles as a signal: if it rose during a handler, the handler
 * placed the focus, and the step counts as refused.
 */
#include "platform/windows/node.h"
#include "platform/windows/runtime.h"
#include "platform/windows/window.h"

namespace dialisis {
namespace {

// Tells a window that its handler called another one, whose procedure may have changed the files.
int windowsRun = 0;

bool takes(Control::Node* node, const Input& input) {
  return node && node->onInput && node->isUsable() && node->onInput(input);
}

}  // namespace

void Window::run(const Control& content) {
  ++windowsRun;
  open(content);
  while (!left_) {
    if (closeRequested_) {
      if (!onCloseRequest || onCloseRequest()) return leave();
      closeRequested_ = false;
      // Ends a close-down that may have brought the request, since this window stays.
      refuseCloseDown();
      continue;
    }
    const std::optional<Input> input = layer_->wait();
    // Read after the wait, so that windows which other procedures ran in the meantime do not
    // count.
    const int windowsBefore = windowsRun;
    if (input) {
      handle(*input);
    } else if (onTimer) {
      onTimer();
    }
    if (windowsRun != windowsBefore && !left_ && !closeRequested_) {
      tellLists({.kind = Input::Returned});
    }
  }
}

void Window::handle(const Input& input) {
  // A refusal drops the input itself too: a press or a close that came with a bad entry does
  // nothing, and the user stays at the entry.
  if (input.typed && !acceptTyped(*input.typed)) return refuseCloseDown();
  Node* node = find(input.control);
  const bool usable = node && node->takesFocus();
  switch (input.kind) {
    case Input::Key: return handleKey(input);
    case Input::Focus:
      if (usable) focusOn(*node);
      return;
    case Input::Press:
      if (!usable) return;
      focusOn(*node);
      return controls_[input.control - 1].press();
    case Input::Choose:
      if (usable) choose(*node, input.index);
      return;
    case Input::Wheel:
    case Input::ScrollBar:
    case Input::Resize: takes(node, input); return;
    case Input::Moved:
      place = input.place;
      if (onMove) onMove();
      return;
    case Input::Command: return handleCommand(input);
    case Input::Close: return close();
    case Input::Activate: return tellLists(input);
    default: return;
  }
}

bool Window::acceptTyped(const Input::Typed& typed) {
  Node* node = find(typed.control);
  // Nothing to take here, so the input goes on as if nothing had been typed.
  if (!node || !node->holdsValue() || node->view.readOnly) return true;
  if (!node->takeTyped(typed.text)) {
    beep();
    focusOn(*node);
    return false;
  }
  // The entry now shows the value as it was taken, whatever follows.
  ++focusSerial_;
  return accept(*node);
}

bool Window::accept(Node& node) {
  // Callers must move the focus before this line or after the call, never between. A handler that
  // puts it back on the same control also raises the serial, and so also refuses.
  const int serial = focusSerial_;
  if (node.onAccept) node.onAccept();
  return focusSerial_ == serial && !left_;
}

bool Window::acceptAll() {
  for (Node* node : tabOrder_) {
    if (!node->holdsValue() || !node->isUsable() || node->view.readOnly) continue;
    // Tested before the handler, which therefore never sees a required value empty in this pass.
    if (node->required && node->variable.empty()) {
      beep();
      focusOn(*node);
      return false;
    }
    if (!accept(*node)) return false;
  }
  return true;
}

void Window::choose(Node& node, int index) {
  if (node.view.readOnly || !node.takeChoice(index)) return;
  focusOn(node);
  accept(node);
}

void Window::handleKey(const Input& input) {
  // A click belongs to the control under it, any other key to the one with the focus. The control
  // is asked first, then onKey, and only then do the defaults below apply.
  Node* node = isClick(input.key) ? find(input.control) : focus_;
  if (isClick(input.key) && node && node->is(ControlKind::List)) focusOn(*node);
  if (takes(node, input) || (onKey && onKey(input))) return;
  switch (input.key) {
    case KeyCode::Enter:
      if (node && node->is(ControlKind::Button)) return controls_[node->view.id - 1].press();
      [[fallthrough]];
    case KeyCode::Tab:
    case KeyCode::Down: return moveFocus(+1);
    case KeyCode::BackTab:
    case KeyCode::Up: return moveFocus(-1);
    case KeyCode::Escape: return close();
    case KeyCode::F1:
      if (help) help();
      return;
    default: return;
  }
}

void Window::handleCommand(const Input& input) {
  // Asks for the toolbar's state anew, as it may have changed since the scene in which the user
  // saw it.
  if (!toolbar || !toolbar()[input.index].enabled) return;
  if (input.index == BARRA_AYUDA) return handleKey({.key = KeyCode::F1});
  if (onCommand) return onCommand(input.index);
  if (focus_ && focus_->is(ControlKind::List) && takes(focus_, input)) return;
  for (Node* node : tabOrder_) {
    if (node->is(ControlKind::List) && takes(node, input)) return;
  }
}

void Window::tellLists(const Input& input) {
  for (const Control& control : controls_) {
    // Checked for each list, because one list's handler may close the window.
    if (control.node().is(ControlKind::List) && !left_) takes(&control.node(), input);
  }
}

}  // namespace dialisis
