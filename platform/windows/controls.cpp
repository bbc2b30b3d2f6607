/*
 * Builds the tree of nodes that describes a window and gives its callers handles to it. The free
 * functions make a node of one kind and fill in its view, variable and children. The setters write
 * into that shared node and return the same handle, so calls chain and a later setter overrides an
 * earlier one. Nothing is drawn or evaluated here: variables, conditions and computed texts are
 * stored, and Node::draw() and Node::isUsable() read them each time. focus() and press() act only
 * once the node has its window, which is set when the window opens.
 */
#include "platform/windows/controls.h"

#include "platform/windows/node.h"
#include "platform/windows/window.h"

namespace dialisis {
namespace {

// Writes through a const handle, because what is const is the pointer and not the node behind it.
// The result is one more handle to the same node. A setter that passes its named parameter copies
// the value, and one that passes std::move() moves it.
template <class Member, class Given>
Control with(const Control& control, Member& member, Given&& value) {
  member = std::forward<Given>(value);
  return control;
}

// The children stay shared with whoever holds their handles, so a control kept in a variable can
// still be changed after it is placed in a layout.
Control container(ControlKind kind, Controls children) {
  Control control(kind);
  control.node().children = std::move(children);
  return control;
}

// The width and the alignment that the picture gives are starting values: width() or align()
// called on the result replaces them.
Control bound(ControlKind kind, std::string prompt, Ref variable, const Picture& picture = {}) {
  Control control(kind);
  control.node().variable = variable;
  control.node().picture = picture;
  return control.prompt(std::move(prompt))
      .width(picture.width)
      .align(picture.kind == Picture::Kind::Number ? Align::Right : Align::Left);
}

}  // namespace

// The node is made here, and copies of the handle share it.
Control::Control(ControlKind kind) : node_(std::make_shared<Node>()) { node_->view.kind = kind; }

Control Control::prompt(std::string text) const { return with(*this, node_->view.prompt, text); }
Control Control::caption(std::string text) const { return with(*this, node_->view.caption, text); }
// Text and style are set together, so a second call without a style goes back to Style::Note.
Control Control::unit(std::string text, Style style) const {
  node_->view.unitStyle = style;
  return with(*this, node_->view.unit, text);
}
Control Control::tip(std::string text) const { return with(*this, node_->view.tip, text); }
Control Control::name(std::string text) const { return with(*this, node_->view.name, text); }
Control Control::icon(Icon icon) const { return with(*this, node_->view.icon, icon); }
Control Control::style(Style style) const { return with(*this, node_->view.style, style); }
Control Control::align(Align align) const { return with(*this, node_->view.align, align); }
Control Control::width(int characters) const { return with(*this, node_->view.width, characters); }
Control Control::units(int across) const { return with(*this, node_->view.units, across); }
Control Control::lines(int lines) const { return with(*this, node_->view.lines, lines); }
Control Control::horizontal() const { return with(*this, node_->view.horizontal, true); }
Control Control::announced() const { return with(*this, node_->view.announced, true); }
Control Control::unseen() const { return with(*this, node_->unseen, true); }
Control Control::required() const { return with(*this, node_->required, true); }
Control Control::onAccept(Action action) const { return with(*this, node_->onAccept, action); }

Control Control::items(std::vector<std::string> items) const {
  return with(*this, node_->view.items, std::move(items));
}

// A fixed answer is stored as a condition too. visible() and visibleWhen() therefore replace each
// other, and the last call holds.
Control Control::visible(bool visible) const {
  return visibleWhen([visible] { return visible; });
}

Control Control::visibleWhen(Condition condition) const {
  return with(*this, node_->isVisible, condition);
}

Control Control::enabled(bool enabled) const {
  return enabledWhen([enabled] { return enabled; });
}

// An empty condition counts as enabled, so passing one takes an earlier condition away.
Control Control::enabledWhen(Condition condition) const {
  return with(*this, node_->isEnabled, condition);
}

Control Control::readOnly(bool readOnly) const {
  return with(*this, node_->view.readOnly, readOnly);
}

Control Control::onInput(std::function<bool(const Input&)> handler) const {
  return with(*this, node_->onInput, handler);
}

void Control::focus() const {
  if (node_->window) node_->window->focusOn(*node_);
}

void Control::press() const {
  // This also proves that the window is set, which the next line relies on.
  if (!isUsable()) return;
  // The window's hook runs before the control's own action, and also when the control has none.
  if (node_->window->beforeButton) node_->window->beforeButton();
  if (node_->onAccept) node_->onAccept();
}

// A control whose window is not open is unusable whatever its conditions say. `unseen` is not
// tested, which is what lets press() work a button that is not drawn.
bool Control::isUsable() const { return node_->window && node_->isUsable(); }
// For a check, options or a drop list this is not the choice: drawValue() puts that index in the
// drawn copy and leaves the node's own view as it was.
int Control::index() const { return node_->view.index; }

Control row(Controls children) { return container(ControlKind::Row, std::move(children)); }
Control column(Controls children) { return container(ControlKind::Column, std::move(children)); }

// Each inner list becomes a Row node, so the children of a Grid are rows and the cells lie one
// level deeper.
Control grid(const std::vector<Controls>& rows) {
  Controls children;
  for (const Controls& cells : rows) children.push_back(row(cells));
  return container(ControlKind::Grid, std::move(children));
}

// Three cells give three rows of one cell each.
Control fields(const Controls& cells) {
  std::vector<Controls> rows;
  for (const Control& cell : cells) rows.push_back({cell});
  return grid(rows);
}

Control group(std::string caption, Controls children) {
  return container(ControlKind::Group, std::move(children)).caption(std::move(caption));
}

// A sheet has no caption or prompt to be named after, so it gets a fixed accessible name. It
// starts on its first tab; later Node::takeChoice() and Node::bringToFront() move the index.
Control sheet(Controls tabs) {
  Control control = container(ControlKind::Sheet, std::move(tabs)).name("Solapas");
  return with(control, control.node().view.index, 0);
}

Control tab(std::string caption, Controls children) {
  return container(ControlKind::Tab, std::move(children)).caption(std::move(caption));
}

Control stretch() { return Control(ControlKind::Stretch); }
Control separator() { return Control(ControlKind::Separator); }
Control label(std::string text) { return Control(ControlKind::Label).caption(std::move(text)); }
Control heading(std::string text) { return label(std::move(text)).style(Style::Heading); }

Control display(std::string prompt, Ref variable, const Picture& picture) {
  return bound(ControlKind::Display, std::move(prompt), variable, picture);
}

// No variable is bound, so draw() takes the text from the function and drawValue() does not run to
// replace it.
Control display(std::string prompt, std::function<std::string()> text, int width) {
  Control control = Control(ControlKind::Display).prompt(std::move(prompt)).width(width);
  return with(control, control.node().computed, text);
}

// The bold row travels in the view's index, where the default of -1 matches no row.
Control table(std::vector<ColumnView> columns, std::vector<std::vector<std::string>> rows,
              int boldRow) {
  Control control(ControlKind::Table);
  control.node().view.index = boldRow;
  control.node().view.columns = std::move(columns);
  return with(control, control.node().view.rows, std::move(rows));
}

// With no prompt or caption, the accessible name stays empty until name() gives one.
Control image(Ref path) { return bound(ControlKind::Image, "", path); }
Control progress(Ref percent) { return bound(ControlKind::Progress, "", percent).name("Progreso"); }

Control entry(std::string prompt, Ref variable, const Picture& picture) {
  return bound(ControlKind::Entry, std::move(prompt), variable, picture);
}

Control textBox(std::string prompt, Ref variable) {
  return bound(ControlKind::TextBox, std::move(prompt), variable);
}

Control check(std::string caption, Ref variable, int ticked, int unticked) {
  Control control = bound(ControlKind::Check, "", variable).caption(std::move(caption));
  // The order matters: the index of a choice is the place in this list, and drawValue() compares
  // the variable with values[1]. With the defaults, choosing index 1 stores 1, and a variable that
  // holds 7 is drawn unticked.
  control.node().values = {unticked, ticked};
  return control;
}

Control options(std::string prompt, Ref variable, const std::vector<Option>& choices) {
  Control control = bound(ControlKind::Options, std::move(prompt), variable);
  // Captions and values are filled in step, so one index serves both. With the values 5 and 9, a
  // variable that holds 9 is drawn with index 1, and choosing index 0 stores 5.
  for (const Option& choice : choices) {
    control.node().view.items.push_back(choice.caption);
    control.node().values.push_back(choice.value);
  }
  return control;
}

// The items come from items(), which may be called again later. Until there are some,
// Node::takeChoice() refuses every index.
Control dropList(std::string prompt, Ref variable) {
  return bound(ControlKind::DropList, std::move(prompt), variable);
}

// An empty action is allowed, since press() tests for one before it calls it.
Control button(std::string caption, Action action) {
  return Control(ControlKind::Button).caption(std::move(caption)).onAccept(std::move(action));
}

}  // namespace dialisis
