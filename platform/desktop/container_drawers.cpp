/*
 * Draws the controls that hold others: plain boxes, separators, titled groups and sheets of tabs.
 * On a sheet, a mouse press, an arrow key or an access key only sends the chosen tab; the strip
 * and the page change together in draw(), from the view's index. Tabs, pages and the view's
 * children share one order, on which that index relies.
 */
#include <QBoxLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QTabBar>
#include <algorithm>

#include "platform/desktop/control_drawer.h"
#include "platform/desktop/texts.h"
#include "platform/desktop/theme.h"

namespace dialisis {
namespace {

class BoxDrawer : public DrawerOf<QWidget> {
 public:
  BoxDrawer(const ControlView& view, Send send) : DrawerOf(view, std::move(send)) {
    // Only a separator needs more than an empty widget: a role for the style sheet and a least
    // size, so that the line does not vanish in a layout.
    if (view.kind != ControlKind::Separator) return;
    setRole(self, "rule");
    self.setMinimumSize(1, 1);
  }
};

class GroupDrawer : public DrawerOf<QGroupBox> {
 public:
  GroupDrawer(const ControlView& view, Send send) : DrawerOf(view, std::move(send)) {}

 private:
  void draw() override {
    self.setTitle(qt(view().caption).trimmed());
    setRole(self, self.title().isEmpty() ? "" : "titled");
  }
};

class Strip : public QTabBar {
 public:
  std::function<void(int)> onChoose;

 protected:
  // The base class is not called, as it would switch the tab at once. A press beside the tabs
  // gives -1 and is dropped, like one on a disabled tab. onChoose must be set by then.
  void mousePressEvent(QMouseEvent* event) override {
    const int tab = tabAt(event->pos());
    if (tab >= 0 && isTabEnabled(tab)) onChoose(tab);
  }
  void wheelEvent(QWheelEvent* event) override { event->ignore(); }
  void paintEvent(QPaintEvent* event) override {
    // Drawn first, so that the tabs cover the line where they stand.
    QPainter(this).fillRect(0, height() - 1, width(), 1, colour::kLine);
    QTabBar::paintEvent(event);
  }
};

class SheetDrawer : public DrawerOf<QWidget> {
 public:
  SheetDrawer(const ControlView& view, Send send, const std::vector<QWidget*>& pages)
      : DrawerOf(view, std::move(send)) {
    strip_->setDrawBase(false);
    strip_->setExpanding(false);
    strip_->setUsesScrollButtons(false);
    strip_->setAccessibleName(qt(view.name));
    strip_->onChoose = [this](int tab) { choose(tab); };
    setRole(*pages_, "page");
    for (QWidget* page : pages) {
      // The tabs start blank; draw() gives them their captions and states.
      strip_->addTab({});
      pages_->addWidget(page);
    }
    auto* layout = new QVBoxLayout(&self);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(strip_);
    layout->addWidget(pages_);
    // When no tab has anything on it, the strip stands alone as a row of choices, without an empty
    // page below.
    if (std::ranges::all_of(view.children, [](auto& tab) { return tab.children.empty(); })) {
      pages_->hide();
    }
  }

  QWidget* focusTarget() const override { return strip_; }

  KeyUse key(const QKeyEvent& key) override {
    if (!arrowStep(key)) return KeyUse::Unused;
    choose(neighbourTab(view(), arrowStep(key)));
    return KeyUse::Used;
  }

  bool accessKey(const QKeyEvent& key) override {
    for (int tab = 0; tab < strip_->count(); ++tab) {
      if (!isAccessKey(key, view().children[tab].caption)) continue;
      choose(tab);
      return true;
    }
    return false;
  }

 private:
  void draw() override {
    for (int i = 0; i < strip_->count(); ++i) {
      const ControlView& tab = view().children[i];
      const QString caption = qt(tab.caption).trimmed();
      // Qt lays the strip out anew for such changes, so unchanged values are not set again.
      if (strip_->tabText(i) != caption) strip_->setTabText(i, caption);
      if (strip_->isTabEnabled(i) != tab.enabled) strip_->setTabEnabled(i, tab.enabled);
      if (strip_->isTabVisible(i) != tab.visible) strip_->setTabVisible(i, tab.visible);
    }
    // Must come after the loop: Qt may switch to another tab when the current one is disabled or
    // hidden.
    strip_->setCurrentIndex(view().index);
    pages_->setCurrentIndex(view().index);
  }

  Strip* strip_ = new Strip;
  QStackedWidget* pages_ = new QStackedWidget;
};

}  // namespace

DrawerPtr drawContainer(const ControlView& view, Send send) {
  if (view.kind == ControlKind::Group) return std::make_unique<GroupDrawer>(view, std::move(send));
  return std::make_unique<BoxDrawer>(view, std::move(send));
}

DrawerPtr drawSheet(const ControlView& view, Send send, const std::vector<QWidget*>& pages) {
  return std::make_unique<SheetDrawer>(view, std::move(send), pages);
}

// With four tabs, index 0 and step -1, it tries 3, then 2, then 1. The distance stays below the
// count, so adding the count once keeps the sum from going negative. If no other tab can be
// chosen, the current index comes back.
int neighbourTab(const ControlView& sheet, int step) {
  const int count = sheet.children.size();
  for (int distance = 1; distance < count; ++distance) {
    const int tab = (sheet.index + step * distance + count) % count;
    if (sheet.children[tab].visible && sheet.children[tab].enabled) return tab;
  }
  return sheet.index;
}

}  // namespace dialisis
