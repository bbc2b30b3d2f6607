/*
 * Shows one window of the program as a ChildWindow and turns what the user does there into Inputs
 * for the stage. layOut() makes the controls once and fills controls_; each update() then walks
 * the new view and hands the controls their parts by id. key() tries the sheets first, then the
 * access keys, then the control in focus, and sends what is left. The focus is decided by the
 * view, and showFocus() makes Qt's focus follow it. Inputs leave through send(), which adds the
 * text typed so far.
 */
#include <QKeyEvent>
#include <algorithm>

#include "platform/desktop/child_window.h"
#include "platform/desktop/drawer.h"
#include "platform/desktop/layout.h"
#include "platform/desktop/texts.h"

namespace dialisis {
namespace {

// Both Enter keys give the same code. A key that is not listed is left to the test for characters
// in codeOf().
constexpr std::pair<int, KeyCode> kKeyCodes[] = {
    {Qt::Key_Tab, KeyCode::Tab},       {Qt::Key_Backtab, KeyCode::BackTab},
    {Qt::Key_Return, KeyCode::Enter},  {Qt::Key_Enter, KeyCode::Enter},
    {Qt::Key_Escape, KeyCode::Escape}, {Qt::Key_Insert, KeyCode::Insert},
    {Qt::Key_Delete, KeyCode::Delete}, {Qt::Key_Backspace, KeyCode::Backspace},
    {Qt::Key_Up, KeyCode::Up},         {Qt::Key_Down, KeyCode::Down},
    {Qt::Key_Left, KeyCode::Left},     {Qt::Key_Right, KeyCode::Right},
    {Qt::Key_PageUp, KeyCode::PageUp}, {Qt::Key_PageDown, KeyCode::PageDown},
    {Qt::Key_Home, KeyCode::Home},     {Qt::Key_End, KeyCode::End},
    {Qt::Key_F1, KeyCode::F1},
};

// AltGr comes as Ctrl and Alt together, and is neither.
bool only(Qt::KeyboardModifier modifier, const QKeyEvent& key) {
  // Shift is not looked at, so Ctrl+Shift+Tab still counts as Ctrl.
  return (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == modifier;
}

KeyCode codeOf(const QKeyEvent& key) {
  const bool control = only(Qt::ControlModifier, key);
  if (control && key.key() == Qt::Key_Apostrophe) return KeyCode::CtrlApostrophe;
  for (const auto& [known, code] : kKeyCodes) {
    if (key.key() != known) continue;
    if (code == KeyCode::Enter && control) return KeyCode::CtrlEnter;
    // Shift+Tab can come as Key_Backtab or as Key_Tab with Shift; both give BackTab.
    return code == KeyCode::Tab && key.modifiers() & Qt::ShiftModifier ? KeyCode::BackTab : code;
  }
  // AltGr does not count as control, so an "@" typed with it is a character, while Ctrl+A gives
  // None.
  const bool printable = !key.text().isEmpty() && key.text().front().isPrint();
  return printable && !control ? KeyCode::Character : KeyCode::None;
}

// Tells which keys skip the control in focus and go straight to the stage. Enter does so
// everywhere but in a text box, where the control is offered it first.
bool alwaysSent(KeyCode code, bool inTextBox) {
  using enum KeyCode;
  if (code == Enter || code == CtrlEnter) return !inTextBox;
  return code == Tab || code == BackTab || code == Escape || code == F1 || code == CtrlApostrophe;
}

// 1 for Ctrl+Tab and Ctrl+PageDown, -1 for their opposites, else 0.
int sheetStep(const QKeyEvent& key) {
  if (!only(Qt::ControlModifier, key)) return 0;
  const KeyCode code = codeOf(key);
  if (code == KeyCode::BackTab || code == KeyCode::PageUp) return -1;
  return code == KeyCode::Tab || code == KeyCode::PageDown;
}

// The first line of the first text that it shows: a label, a group's caption or a table's headings.
QString firstHeading(const ControlView& view) {
  // A hidden control hides its children too, so none of them is searched.
  if (!view.visible) return {};
  QString text;
  if (view.kind == ControlKind::Label || view.kind == ControlKind::Group) {
    text = qt(view.caption).section('\n', 0, 0).trimmed();
  } else if (view.kind == ControlKind::Table) {
    QStringList headings;
    for (const ColumnView& column : view.columns) {
      if (const QString heading = qt(column.heading).trimmed(); !heading.isEmpty())
        headings << heading;
    }
    // Blank headings leave no gap: "Fecha", "" and "Hora" give "Fecha / Hora".
    text = headings.join(" / ");
  }
  // Goes depth first and stops at the first text found, so a group's own caption comes before
  // those inside it.
  for (auto child = view.children.begin(); text.isEmpty() && child != view.children.end(); ++child)
    text = firstHeading(*child);
  return text;
}

bool holds(const ControlView& view, ControlKind kind) {
  return view.kind == kind ||
         std::ranges::any_of(view.children, [kind](auto& child) { return holds(child, kind); });
}

class WindowDrawer : public Drawer, public QObject {
 public:
  // The members are made in the order of their declaration, and that order is needed: layOut()
  // fills controls_, and window_ takes the finished content_.
  WindowDrawer(const WindowView& view, Stage stage)
      : stage_(std::move(stage)),
        content_(layOut(
            view, [this](Input input) { return send(input); }, controls_)),
        window_(stage_.area, content_,
                holds(view.content, ControlKind::List) ? ChildWindow::Resizable
                                                       : ChildWindow::FitsContent) {
    content_->installEventFilter(this);
    window_.onClose = [this] { send({.kind = Input::Close}); };
    window_.onMoved = [this](QPoint to) {
      send({.kind = Input::Moved, .place = {to.x(), to.y()}});
    };
    // Sets view_, which the handlers read without a check, so it comes before the window opens.
    draw(view);
    window_.open(view.place ? std::optional(QPoint(view.place->x, view.place->y)) : std::nullopt);
  }

  void update(const LayerContent& content) override { draw(std::get<WindowView>(content)); }

  void setInnermost(bool innermost) override {
    window_.setActive(innermost);
    // A window that is not innermost leaves the focus alone.
    if (!innermost) return;
    showFocus();
    for (auto& [id, control] : controls_) control->settle();
  }

  bool key(const QKeyEvent& key) override {
    // The menu bar may have borrowed it.
    showFocus();
    if (sheetStep(key) && switchSheet(sheetStep(key))) return true;
    // Alt with a key is offered to the usable controls until one takes it, and counts as handled
    // even if none does. Alt+Down is left out, so that it reaches the control in focus.
    if (only(Qt::AltModifier, key) && key.key() != Qt::Key_Down) {
      for (auto& [id, control] : controls_) {
        if (usable(*control) && control->accessKey(key)) break;
      }
      return true;
    }
    const KeyCode code = codeOf(key);
    ControlDrawer* control = focused();
    const ControlKind kind = control ? control->view().kind : ControlKind::Label;
    if (control && !alwaysSent(code, kind == ControlKind::TextBox)) {
      // Unused lets the key go on to the stage. Any other answer ends here, and the caller gets
      // true for Used alone.
      const auto use = control->key(key);
      if (use != ControlDrawer::KeyUse::Unused) return use == ControlDrawer::KeyUse::Used;
    }
    if (code != KeyCode::None) {
      send({.control = view_->focus,
            .key = code,
            .text = code == KeyCode::Character ? key.text().toStdString() : ""});
    }
    // Also true for a key without a code, such as a Ctrl+A that the control did not use.
    return true;
  }

  std::optional<Input::Typed> takeTyped() override {
    // Empty when the view's focus names no control here, or when that control has nothing to hand
    // over.
    auto text = focused() ? focused()->takeTyped() : std::nullopt;
    if (!text) return {};
    return Input::Typed{view_->focus, std::move(*text)};
  }

 private:
  void draw(const WindowView& view) {
    // Worked out before view_ changes, since it compares with the previous view. A new focusSerial
    // has the focus placed again even on the same control.
    const bool placed =
        !view_ || view.focusSerial != view_->focusSerial || view.focus != view_->focus;
    // Kept by address, not copied: the view must stay alive until the next draw() has compared
    // itself with it.
    view_ = &view;
    window_.setTitle(qt(view.title));
    window_.setSpokenName(view.title.empty() ? firstHeading(view.content) : QString());
    draw(view.content, placed ? ControlDrawer::Focus::Placed : ControlDrawer::Focus::Kept);
    // A dialog unit is a quarter of the font's average character across, an eighth of its height
    // down.
    const QFontMetrics font = content_->fontMetrics();
    // With an average character of 7 pixels and a height of 16, a window of 120 by 80 units gets
    // 210 by 160 pixels.
    window_.setContentSize(
        {view.width * font.averageCharWidth() / 4, view.height * font.height() / 8});
  }

  void draw(const ControlView& view, ControlDrawer::Focus focus) {
    // The rows of a grid have no widget of their own.
    if (const auto found = controls_.find(view.id); found != controls_.end()) {
      found->second->update(view,
                            view.id == view_->focus ? focus : ControlDrawer::Focus::Elsewhere);
    }
    for (const ControlView& child : view.children) draw(child, focus);
  }

  void showFocus() {
    QWidget* target = focused() ? focused()->focusTarget() : nullptr;
    // Qt gives no focus to a hidden or disabled widget, so the window takes it and keys still have
    // somewhere to arrive.
    if (!target || !target->isEnabled() || !target->isVisible()) target = &window_;
    // focusWidget() remembers the focus even while the program is in the background. Without the
    // comparison, each key would scroll the window back to the control.
    if (window_.window()->focusWidget() != target) {
      target->setFocus();
      window_.scrollTo(target);
    }
  }

  ControlDrawer* focused() const {
    const auto found = controls_.find(view_->focus);
    return found == controls_.end() ? nullptr : found->second.get();
  }

  static bool usable(const ControlDrawer& control) {
    return control.widget()->isVisible() && control.widget()->isEnabled();
  }

  bool switchSheet(int step) {
    for (const auto& [id, control] : controls_) {
      if (control->view().kind != ControlKind::Sheet || !usable(*control)) continue;
      // The tab is not changed here: the choice goes to the stage, and the first usable sheet
      // found is the one that gets it.
      return send(
          {.kind = Input::Choose, .control = id, .index = neighbourTab(control->view(), step)});
    }
    return false;
  }

  bool send(Input input) {
    // Moves and resizes leave the typed text with its control, to go along with a later input.
    if (input.kind != Input::Resize && input.kind != Input::Moved) input.typed = takeTyped();
    return stage_.send(std::move(input));
  }

  // Sees the clicks that no control has taken.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress || !view_->takesClicks) return false;
    // Buttons other than the right one count as left. What send() returns tells Qt whether the
    // click stops here.
    const bool right = static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
    return send({.key = right ? KeyCode::RightClick : KeyCode::LeftClick});
  }

  const Stage stage_;
  const WindowView* view_ = nullptr;
  // Declared before the widgets, which may still send them events as they go.
  ControlDrawers controls_;
  QWidget* content_;
  ChildWindow window_;
};

}  // namespace

std::unique_ptr<Drawer> makeDrawer(const WindowView& view, Stage stage) {
  return std::make_unique<WindowDrawer>(view, std::move(stage));
}

}  // namespace dialisis
