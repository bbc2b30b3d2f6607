/*
 * Moves what the user typed or chose into a control's variable and produces the view that is
 * drawn. takeTyped() and takeChoice() check a value and store it; draw() later reads the variable
 * afresh into a copy of the stored view, so the two need no syncing. Whether a control is usable
 * or in front is found by walking up its parents, which must therefore be set first.
 */
#include "platform/windows/node.h"

#include <algorithm>

#include "platform/system/disk.h"

namespace dialisis {
namespace {

using Node = Control::Node;

// No condition counts as true.
bool holds(const Condition& condition) { return !condition || condition(); }

template <class Range, class Item>
int indexOf(const Range& range, const Item& item) {
  const auto found = std::find(range.begin(), range.end(), item);
  return found == range.end() ? -1 : int(found - range.begin());
}

// Tabs are compared by the address of their node, so two with the same caption are still told
// apart.
int placeInSheet(const Node& tab) {
  const Controls& tabs = tab.parent->children;
  return std::ranges::find(tabs, &tab, [](auto& each) { return &each.node(); }) - tabs.begin();
}

// The access key marks are taken out: "&Imprimir" is read as "Imprimir".
std::string nameOf(const ControlView& view) {
  std::string name(trim(view.caption.empty() ? view.prompt : view.caption));
  std::erase(name, '&');
  return name;
}

// A stored text longer than its picture can still be edited.
int longestText(const Node& node) {
  // 0 stands for no limit here, and takeTyped() reads it so.
  if (!node.variable.isText()) return 0;
  // With a picture of 10 and a stored text of 14 characters the limit is 14. Once a text of 8 is
  // stored, it is 10 again.
  if (node.picture.width) return std::max(node.picture.width, length(node.variable.get().str()));
  return node.variable.type() == Ref::Type::Text ? node.variable.as<TextValue>().width() : 0;
}

void drawValue(const Node& node, ControlView& view) {
  const Value value = node.variable.get();
  switch (view.kind) {
    case ControlKind::Check: view.index = value == node.values[1]; break;
    case ControlKind::Options: view.index = indexOf(node.values, value); break;
    case ControlKind::Progress: view.index = value.number().toInteger(); break;
    case ControlKind::Image: view.text = value.empty() ? "" : resolvePath(value.str()); break;
    case ControlKind::DropList:
      view.text = value.str();
      // A text that is none of the items gives -1 but is still shown.
      view.index = indexOf(view.items, view.text);
      break;
    default:
      view.text = format(value, node.picture);
      view.editText = formatForEditing(value, node.picture);
      view.maxLength = longestText(node);
  }
}

}  // namespace

// Displays, images and progress bars may be bound to a variable too, but the user cannot change it
// through them.
bool Node::holdsValue() const {
  return is(ControlKind::Entry) || is(ControlKind::TextBox) || is(ControlKind::Check) ||
         is(ControlKind::Options) || is(ControlKind::DropList);
}

bool Node::isUsable() const {
  return holds(isVisible) && holds(isEnabled) && (!parent || parent->isUsable());
}

bool Node::takesFocus() const {
  return (holdsValue() || is(ControlKind::Button) || is(ControlKind::List) ||
          is(ControlKind::Sheet)) &&
         !unseen && isUsable();
}

// With sheets inside sheets, the tab must be shown at every level.
bool Node::isInFront() const {
  if (is(ControlKind::Tab) && parent->view.index != placeInSheet(*this)) return false;
  return !parent || parent->isInFront();
}

void Node::bringToFront() {
  if (is(ControlKind::Tab)) parent->view.index = placeInSheet(*this);
  if (parent) parent->bringToFront();
}

bool Node::takeTyped(const std::string& text) {
  // The same text again must not round away what the picture does not show.
  if (text == formatForEditing(variable.get(), picture)) return true;
  const bool takesFigures =
      picture.kind == Picture::Kind::Pattern || picture.kind == Picture::Kind::Number;
  // A text variable with a pattern or number picture goes through parse(), except when the text is
  // blank: that is stored as it is, which lets the user empty the field.
  if (variable.isText() && (!takesFigures || clip(text).empty())) {
    const int longest = longestText(*this);
    return (longest == 0 || length(clip(text)) <= longest) && variable.set(clip(text));
  }
  const std::optional<Value> value = parse(text, picture);
  return value && variable.set(*value);
}

// A drop list stores the item's text, and a check or options the value at that index. A sheet has
// no variable to set, so its own view keeps the index.
bool Node::takeChoice(int index) {
  const auto within = [&](const auto& choices) {
    return index >= 0 && index < std::ssize(choices);
  };
  if (is(ControlKind::DropList)) return within(view.items) && variable.set(view.items[index]);
  if (!is(ControlKind::Sheet)) return within(values) && variable.set(values[index]);
  if (within(children)) view.index = index;
  return within(children);
}

// `visible` and `enabled` tell of this control alone, without its parents. Hidden children and
// tabs that are not in front are drawn too, so the tree keeps its shape.
ControlView Node::draw() const {
  ControlView drawn = view;
  if (drawn.name.empty()) drawn.name = nameOf(view);
  drawn.visible = !unseen && holds(isVisible);
  drawn.enabled = holds(isEnabled);
  if (computed) drawn.text = computed();
  if (variable.bound()) drawValue(*this, drawn);
  drawn.children.reserve(children.size());
  for (const Control& child : children) drawn.children.push_back(child.node().draw());
  return drawn;
}

}  // namespace dialisis
