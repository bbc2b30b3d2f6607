// A window's controls and its focus. Its event loop is in window_events.cpp.
#include "platform/windows/window.h"

#include <algorithm>
#include <stdexcept>

#include "platform/windows/node.h"

namespace dialisis {
namespace {

// A node already listed keeps its earlier place, but its children are still visited. Collecting
// chosen nodes and then the root thus puts the chosen ones first and the rest after them in layout
// order, each once.
void collect(Control::Node& node, std::vector<Control::Node*>& nodes) {
  if (std::ranges::find(nodes, &node) == nodes.end()) nodes.push_back(&node);
  for (const Control& child : node.children) collect(child.node(), nodes);
}

bool isTabStop(const Control::Node& node) {
  return node.takesFocus() && !node.view.readOnly && node.isInFront();
}

}  // namespace

void Window::open(const Control& content) {
  // A window that was left before it opened never gets a layer, and run's loop ends at once.
  if (left_) return;
  adopt(content, nullptr);
  setTabOrder({});
  layer_.emplace([this] { return draw(); });
  if (onOpen) onOpen();
}

void Window::leave() {
  left_ = true;
  layer_.reset();
}

void Window::adopt(const Control& control, Node* parent) {
  controls_.push_back(control);
  Node& node = control.node();
  node.window = this;
  node.parent = parent;
  // The control is already in the list, so the root gets 1 and find subtracts 1; 0 stays free to
  // mean no control.
  node.view.id = controls_.size();
  for (const Control& child : node.children) adopt(child, &node);
}

Window::Node* Window::find(int id) const {
  return id >= 1 && id <= std::ssize(controls_) ? &controls_[id - 1].node() : nullptr;
}

Control Window::operator[](Ref variable) const {
  for (const Control& control : controls_) {
    if (control.node().holdsValue() && control.node().variable.sameVariable(variable))
      return control;
  }
  throw std::logic_error("ningún control de \"" + title + "\" edita esa variable");
}

void Window::setTimer(int period) {
  if (layer_) layer_->setTimer(period);
}

OpenLayer::Drawing Window::draw() {
  if (!focus_ || !focus_->takesFocus() || !focus_->isInFront()) moveFocus(+1);
  return {WindowView{.title = title,
                     .content = controls_.front().node().draw(),
                     .focus = focus_ ? focus_->view.id : 0,
                     .focusSerial = focusSerial_,
                     .place = place,
                     .width = width,
                     .height = height,
                     .takesClicks = takesClicks},
          toolbar ? toolbar() : Toolbar{}};
}

void Window::setTabOrder(const Controls& first) {
  tabOrder_.clear();
  for (const Control& control : first) collect(control.node(), tabOrder_);
  collect(controls_.front().node(), tabOrder_);
  focusFirst();
}

void Window::focusFirst() {
  focus_ = nullptr;
  moveFocus(+1);
}

Ref Window::focusedVariable() const {
  return focus_ && !focus_->view.readOnly ? focus_->variable : Ref();
}

void Window::focusOn(Node& node) {
  // Must come before the isTabStop test, which refuses a node that is not in front.
  node.bringToFront();
  focus_ = &node;
  ++focusSerial_;
  if (!isTabStop(node)) moveFocus(+1);
}

void Window::moveFocus(int step) {
  const int count = tabOrder_.size();
  // Without a focus the search starts from the last place: with four nodes, +1 first tries (3 + 1
  // + 4) % 4 = 0. Adding count keeps the index from going negative, as in (0 - 4 + 4) % 4 = 0. The
  // last distance is the starting node itself, so a lone tab stop keeps the focus.
  const int from = focus_ ? std::ranges::find(tabOrder_, focus_) - tabOrder_.begin() : count - 1;
  focus_ = nullptr;
  for (int distance = 1; distance <= count && !focus_; ++distance) {
    Node* node = tabOrder_[(from + step * distance + count) % count];
    if (isTabStop(*node)) focus_ = node;
  }
  if (focus_) ++focusSerial_;
}

}  // namespace dialisis
