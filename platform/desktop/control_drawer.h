// One drawer for each control of a window. No widget changes its own state or takes the focus: it
// tells the procedure what the user asked for, and shows what the next scene says.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/windows/input.h"
#include "platform/windows/scene.h"

class QKeyEvent;
class QLabel;
class QWidget;

namespace dialisis {

using Send = std::function<bool(Input)>;

class ControlDrawer : public QObject {
 public:
  // Owned by the window's widgets, like the prompt and the unit, which may be null.
  QWidget* widget() const { return widget_; }
  QLabel* prompt() const { return prompt_; }
  QLabel* unit() const { return unit_; }
  // As last updated.
  const ControlView& view() const { return *view_; }

  enum class Focus { Elsewhere, Kept, Placed };
  // `view` must last until the next update.
  void update(const ControlView& view, Focus focus);

  // The widget that shows the focus.
  virtual QWidget* focusTarget() const { return widget_; }
  enum class KeyUse { Unused, Used, ForWidget };
  // A key pressed while it has the focus, other than those that always go to the procedure.
  virtual KeyUse key(const QKeyEvent&) { return KeyUse::Unused; }
  // Acts on its access key, if that is the one pressed.
  virtual bool accessKey(const QKeyEvent& key);
  // The text, if the user has edited it since it was last taken or offered.
  virtual std::optional<std::string> takeTyped() { return {}; }
  // Its window is the innermost and has been laid out.
  virtual void settle() {}

 protected:
  enum Labels { WithPrompt, NoPrompt };
  ControlDrawer(const ControlView& view, Send send, QWidget* widget, Labels labels = WithPrompt);

  virtual void draw() {}
  // What a screen reader calls it.
  virtual QString spokenName() const;
  Focus focus() const { return focus_; }
  // Fills in Input::control.
  bool send(Input input) const;
  void choose(int index) const { send({.kind = Input::Choose, .index = index}); }

 private:
  const ControlView* view_;
  Send send_;
  QWidget* widget_;
  QLabel* prompt_ = nullptr;
  QLabel* unit_ = nullptr;
  Focus focus_ = Focus::Elsewhere;
};

// The drawer of a control whose widget is a W.
template <class W>
class DrawerOf : public ControlDrawer {
 protected:
  DrawerOf(const ControlView& view, Send send, W* widget = new W, Labels labels = WithPrompt)
      : ControlDrawer(view, std::move(send), widget, labels), self(*widget) {}

  W& self;
};

using DrawerPtr = std::unique_ptr<ControlDrawer>;

// Rows, columns, grids, tabs, groups, stretches and separators; their children are laid out in
// them afterwards.
DrawerPtr drawContainer(const ControlView& view, Send send);
// Labels, displays, tables, images and progress bars.
DrawerPtr drawShown(const ControlView& view, Send send);
DrawerPtr drawEntry(const ControlView& view, Send send);
DrawerPtr drawTextBox(const ControlView& view, Send send);
DrawerPtr drawButton(const ControlView& view, Send send);
DrawerPtr drawCheck(const ControlView& view, Send send);
// When `framed`, the prompt is the title of a frame around them.
DrawerPtr drawOptions(const ControlView& view, Send send, bool framed);
DrawerPtr drawDropList(const ControlView& view, Send send);
DrawerPtr drawList(const ControlView& view, Send send);
// `pages` are the widgets of its tabs.
DrawerPtr drawSheet(const ControlView& view, Send send, const std::vector<QWidget*>& pages);

// The nearest tab in that direction that can be chosen, going round.
int neighbourTab(const ControlView& sheet, int step);

Qt::Alignment alignmentOf(Align align);
// For the style sheet.
void setRole(QWidget& widget, const char* role);
const char* roleOf(Style style, const char* otherwise);
// -1 for Up and Left, 1 for Down and Right, else 0.
int arrowStep(const QKeyEvent& key);

}  // namespace dialisis
