// The words in which windows are written. Naming a variable in the layout both places and binds it:
//
//   column({fields({entry("Peso:", peso, "@n6.2").unit("Kg.").onAccept(recompute),
//                   entry("Fecha:", fecha, "@d6b")}),
//           row({stretch(), button("Imprimir", print).icon(Icon::Print)})})
//
// A window always shows its variables as they are when its procedure waits or yields; there is no
// redisplay to ask for.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/values/picture.h"
#include "platform/windows/input.h"

namespace dialisis {

using Action = std::function<void()>;
using Condition = std::function<bool()>;

// A handle: its copies are the same control. Every setter also works while the window is open.
class Control {
 public:
  struct Node;
  explicit Control(ControlKind kind);

  Control prompt(std::string text) const;
  Control caption(std::string text) const;
  // Small and muted, unless the design gives it a style of its own.
  Control unit(std::string text, Style style = Style::Note) const;
  Control tip(std::string text) const;
  // The accessible name, for a control whose prompt or caption does not give one.
  Control name(std::string text) const;
  Control icon(Icon icon) const;
  Control style(Style style) const;
  Control align(Align align) const;
  // In characters. A label with a width wraps.
  Control width(int characters) const;
  // In dialog units, for a control that the window's design places: it takes just that room.
  Control units(int across) const;
  // A label given lines keeps the room of them and of its width, for a text that comes later.
  Control lines(int lines) const;
  // Options side by side.
  Control horizontal() const;
  // For a label that tells how a run went: a screen reader says each new text of it as it appears.
  Control announced() const;
  // The choices of a drop list.
  Control items(std::vector<std::string> items) const;

  Control visible(bool visible) const;
  Control visibleWhen(Condition condition) const;
  // For a button: it is never drawn and takes no focus, yet press() works it.
  Control unseen() const;
  Control enabled(bool enabled) const;
  Control enabledWhen(Condition condition) const;
  // Tab passes over a read-only control.
  Control readOnly(bool readOnly = true) const;
  // Window::acceptAll refuses it while it is 0 or blank.
  Control required() const;

  // Runs once an edited value is in the variable, a choice is made or a button is pressed. Placing
  // the focus from here cancels the key or click that ended the editing, and stops acceptAll.
  Control onAccept(Action action) const;
  // Sees the control's keys, clicks and list input first; true when it has dealt with them.
  Control onInput(std::function<bool(const Input&)> handler) const;

  // Shows its tab, if it is on one. Where it cannot be worked, the next control takes the focus.
  void focus() const;
  // As if the user had; nothing happens while it is hidden or disabled.
  void press() const;
  bool isUsable() const;
  // The tab shown by a sheet, from 0.
  int index() const;

  Node& node() const { return *node_; }

 private:
  std::shared_ptr<Node> node_;
};
using Controls = std::vector<Control>;

Control row(Controls children);
Control column(Controls children);
// Rows of cells, whose prompts and controls line up by columns. stretch() is an empty cell.
Control grid(const std::vector<Controls>& rows);
// A grid of one column.
Control fields(const Controls& cells);
Control group(std::string caption, Controls children);
Control sheet(Controls tabs);
Control tab(std::string caption, Controls children = {});
Control stretch();
// A rule across a column, or down a row; one given units runs across.
Control separator();

Control label(std::string text);
Control heading(std::string text);
Control display(std::string prompt, Ref variable, const Picture& picture = {});
// A text computed each time that the window is drawn, in the room of `width` characters.
Control display(std::string prompt, std::function<std::string()> text, int width);
Control table(std::vector<ColumnView> columns, std::vector<std::vector<std::string>> rows,
              int boldRow = -1);
// `path` holds the name of the picture's file.
Control image(Ref path);
Control progress(Ref percent);

Control entry(std::string prompt, Ref variable, const Picture& picture);
Control textBox(std::string prompt, Ref variable);
Control check(std::string caption, Ref variable, int ticked = 1, int unticked = 0);
struct Option {
  std::string caption;
  Value value;
};
// None is chosen while the variable holds none of the values.
Control options(std::string prompt, Ref variable, const std::vector<Option>& choices);
// The variable holds the text of the chosen item.
Control dropList(std::string prompt, Ref variable);
Control button(std::string caption, Action action);

}  // namespace dialisis
