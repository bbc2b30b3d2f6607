#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/windows/controls.h"
#include "platform/windows/stage.h"

namespace dialisis {

// A window and its event loop, on the thread of its procedure. Handlers run one at a time; one that
// calls another window or shows a message blocks until that is closed.
//
// Enter and Down move on from an entry as Tab does, Up moves back, and Esc asks to close.
class Window {
 public:
  explicit Window(std::string title) : title(std::move(title)) {}
  Window(const Window&) = delete;

  std::string title;
  std::optional<Place> place;
  // In dialog units, a quarter of the font's average character, and may change while it is open.
  // The window keeps that width and hides what lies beyond; 0 fits it to its content.
  int width = 0;
  // The same down, in eighths of the font's height.
  int height = 0;
  // Makes onKey see clicks anywhere on the window, and the keys that no control uses.
  bool takesClicks = false;

  // Once, with the controls in place and the focus on the first of them.
  Action onOpen;
  Action onTimer;
  Action onMove;
  // Before the action of every button.
  Action beforeButton;
  // False keeps the window open.
  Condition onCloseRequest;
  // Sees every key that the control did not take; true when it has dealt with it.
  std::function<bool(const Input&)> onKey;
  // What the frame toolbar offers; everything is disabled without it.
  std::function<Toolbar()> toolbar;
  // Run by F1, and by the toolbar's help where the toolbar offers it; F1 does nothing without it.
  Action help;
  // Without it, commands go to the list that has the focus, or else to the first list.
  std::function<void(int command)> onCommand;

  // Opens the window and returns when it has closed.
  void run(const Control& content);
  // Opens it only, for a window that shows a batch's progress and goes with the object.
  void open(const Control& content);
  // Asks to close, as the close box does, once the running handler has returned.
  void close() { closeRequested_ = true; }
  // Closes now, without asking. The running handler should return.
  void leave();
  bool hasLeft() const { return left_; }

  // While it is open. In hundredths of a second; 0 stops it. The shortest period fires as soon as
  // pending input has been handled.
  void setTimer(int period);
  // While it is open. Tab visits these first, a container standing for all that it holds, and then
  // the others; by default it follows the layout. Puts the focus on the first.
  void setTabOrder(const Controls& first);
  // While it is open. The control in which the user edits that variable.
  Control operator[](Ref variable) const;
  void focusFirst();
  // The variable of the control with the focus; not bound when it has none or is read-only.
  Ref focusedVariable() const;
  // Accepts every usable control that holds a value again, in tab order. False when one was refused
  // or its handler placed the focus.
  [[nodiscard]] bool acceptAll();

 private:
  friend class Control;
  using Node = Control::Node;

  void adopt(const Control& control, Node* parent);
  Node* find(int id) const;
  OpenLayer::Drawing draw();

  void focusOn(Node& node);
  void moveFocus(int step);

  void handle(const Input& input);
  bool acceptTyped(const Input::Typed& typed);
  bool accept(Node& node);
  void choose(Node& node, int index);
  void handleKey(const Input& input);
  void handleCommand(const Input& input);
  void tellLists(const Input& input);

  // In the order of the layout; a control's id is its place here, from 1.
  Controls controls_;
  std::vector<Node*> tabOrder_;
  Node* focus_ = nullptr;
  int focusSerial_ = 0;
  bool closeRequested_ = false;
  bool left_ = false;
  std::optional<OpenLayer> layer_;
};

}  // namespace dialisis
