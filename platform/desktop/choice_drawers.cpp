/*
 * Draws buttons, check boxes, radio buttons and drop lists. A click or key is sent as an Input
 * through act() or choose(), while the state on show is set in draw(), from the view. Qt's own
 * reaction to a click is therefore suppressed or undone. Sizes and the list of radio buttons are
 * settled in the constructors; draw() runs again at each update.
 */
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include "platform/desktop/control_drawer.h"
#include "platform/desktop/icons.h"
#include "platform/desktop/metrics.h"

namespace dialisis {
namespace {

constexpr int kDaySize = 36;

// A check or radio button that a click does not toggle.
template <class Button>
class Passive : public Button {
 protected:
  // Qt calls this on a click before it emits clicked(), so the signal still comes but the mark
  // stays until draw() sets it.
  void nextCheckState() override {}
};

// Worked by a click, the space bar or the access key of its caption.
template <class Button>
class ClickedDrawer : public DrawerOf<Button> {
 public:
  using KeyUse = ControlDrawer::KeyUse;

  KeyUse key(const QKeyEvent& key) override {
    if (key.key() != Qt::Key_Space) return KeyUse::Unused;
    // A held space bar acts once; its repeats count as used, so that nothing else takes them.
    if (!key.isAutoRepeat()) act();
    return KeyUse::Used;
  }

  bool accessKey(const QKeyEvent& key) override {
    // The key of the caption acts at once, whereas the base class answers the key of the prompt by
    // asking for the focus.
    if (!isAccessKey(key, this->view().caption)) return ControlDrawer::accessKey(key);
    act();
    return true;
  }

 protected:
  ClickedDrawer(const ControlView& view, Send send) : DrawerOf<Button>(view, std::move(send)) {
    // With the drawer as context, the connection ends with it, even if the button lives longer.
    QObject::connect(&this->self, &Button::clicked, this, [this] { act(); });
  }

  virtual void act() = 0;
};

// Comes in three shapes: a day, a tool or an ordinary button. The day is tested first, so a flat
// button with an icon and no caption is a day and not a tool. The constructor takes its sizes from
// the first view, and later updates leave them alone.
class ButtonDrawer : public ClickedDrawer<QPushButton> {
 public:
  ButtonDrawer(const ControlView& view, Send send) : ClickedDrawer(view, std::move(send)) {
    self.setIcon(iconOf(view.icon));
    if (isDay()) {
      self.setFixedSize(std::max(kDaySize, fieldWidth(view.width, self)), kDaySize);
    } else if (isTool()) {
      self.setFixedSize(kFieldHeight + 2, kFieldHeight);
    } else {
      self.setMinimumHeight(kButtonHeight);
      if (view.width) self.setMinimumWidth(fieldWidth(view.width, self));
    }
  }

 private:
  bool isDay() const { return view().style == Style::Flat || view().style == Style::Marked; }
  bool isTool() const {
    return view().caption == "..." || (view().caption.empty() && view().icon != Icon::None);
  }

  void act() override { send({.kind = Input::Press}); }

  void draw() override {
    const QString caption = qt(view().caption).trimmed();
    // Qt sets a caption hard against its icon.
    self.setText(view().icon == Icon::None || caption.isEmpty() ? caption : " " + caption);
    if (isDay()) return setRole(self, view().style == Style::Flat ? "flat" : "marked");
    if (!isTool()) return setRole(self, roleOf(view().style, ""));
    setRole(self, "tool");
    // A tool button has no telling caption, so its name serves as the tip. This must follow the
    // base class's update, which has just set the empty tip.
    if (view().tip.empty()) setTip(self, qt(view().name));
  }
};

class CheckDrawer : public ClickedDrawer<Passive<QCheckBox>> {
 public:
  CheckDrawer(const ControlView& view, Send send) : ClickedDrawer(view, std::move(send)) {}

 private:
  // Index 1 means checked and sends 0; any other index, such as -1, sends 1.
  void act() override { choose(view().index != 1); }

  void draw() override {
    const QString caption = qt(view().caption).trimmed();
    // A shorter caption keeps the room of the one before, so that the controls beside it stay put.
    if (!self.text().isEmpty() && self.text() != caption) {
      self.setMinimumWidth(self.sizeHint().width());
    }
    self.setText(caption);
    self.setChecked(view().index == 1);
  }
};

// The radio buttons are made once, from the first view's items; draw() only moves the mark. In a
// frame the group box's title shows the prompt, so no separate label is made.
class OptionsDrawer : public DrawerOf<QWidget> {
 public:
  OptionsDrawer(const ControlView& view, Send send, bool framed)
      : DrawerOf(view, std::move(send),
                 framed ? new QGroupBox(qt(view.prompt).trimmed()) : new QWidget,
                 framed ? NoPrompt : WithPrompt) {
    auto* layout =
        new QBoxLayout(view.horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, &self);
    layout->setContentsMargins(framed ? QMargins(8, 4, 8, 4) : QMargins());
    layout->setSpacing(view.horizontal ? 10 : 0);
    if (framed) setRole(self, "titled");
    for (const std::string& item : view.items) {
      auto* radio = new Passive<QRadioButton>;
      radio->setText(qt(item).trimmed());
      // Leaves out focus by click, since the focus moves only when the procedure says so.
      radio->setFocusPolicy(Qt::TabFocus);
      // The index is captured before the button is appended, so it equals the button's place in
      // the list.
      connect(radio, &QRadioButton::clicked, this, [this, i = radios_.size()] { choose(i); });
      layout->addWidget(radio);
      radios_.push_back(radio);
    }
    layout->addStretch();
  }

  // With none chosen the first button shows the focus; without any buttons the result is null.
  QWidget* focusTarget() const override { return radios_.value(view().index, radios_.value(0)); }

  KeyUse key(const QKeyEvent& key) override {
    const int count = radios_.size();
    if (!arrowStep(key) && key.key() != Qt::Key_Space) return KeyUse::Unused;
    // Goes round at the ends: of three options, Up from 0 gives (0 - 1 + 3) % 3 = 2, and Down from
    // 2 gives 0. With none chosen, an arrow or the space bar takes the first. The space bar
    // otherwise sends the current option again.
    choose(view().index < 0 ? 0 : (view().index + arrowStep(key) + count) % count);
    return KeyUse::Used;
  }

 private:
  // Exclusive, so that a screen reader takes them for options; but for a moment not, since none may
  // be chosen.
  void draw() override {
    for (int i = 0; i < radios_.size(); ++i) {
      radios_[i]->setAutoExclusive(false);
      radios_[i]->setChecked(i == view().index);
      radios_[i]->setAutoExclusive(true);
    }
  }

  QList<QRadioButton*> radios_;
};

class Combo : public QComboBox {
 protected:
  // An ignored wheel event goes on to the parent, so turning the wheel scrolls what lies around
  // the list and does not change the choice.
  void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

class DropListDrawer : public DrawerOf<Combo> {
 public:
  DropListDrawer(const ControlView& view, Send send) : DrawerOf(view, std::move(send)) {
    self.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    self.setMinimumContentsLength(std::min(view.width, kShortField));
    self.setMaxVisibleItems(16);
    self.setFixedHeight(kFieldHeight + 2);
    connect(&self, &QComboBox::activated, this, [this](int item) {
      // Qt has already switched to the chosen item. The old one is put back until the procedure
      // accepts the choice; activated comes only from the user, so this does not set it off again.
      self.setCurrentIndex(this->view().index);
      choose(item);
    });
  }

  // The list handles its own keys, and the resulting choice comes back through activated.
  KeyUse key(const QKeyEvent&) override { return KeyUse::ForWidget; }

 private:
  void draw() override {
    // Refilling loses the current item, so it is done only for changed items and before the index
    // is set.
    if (items_ != view().items) {
      items_ = view().items;
      self.clear();
      for (const std::string& item : items_) self.addItem(qt(item));
    }
    // Qt shows this text while the index is -1.
    self.setPlaceholderText(qt(view().text));
    self.setCurrentIndex(view().index);
  }

  std::vector<std::string> items_;
};

}  // namespace

DrawerPtr drawButton(const ControlView& view, Send send) {
  return std::make_unique<ButtonDrawer>(view, std::move(send));
}

DrawerPtr drawCheck(const ControlView& view, Send send) {
  return std::make_unique<CheckDrawer>(view, std::move(send));
}

DrawerPtr drawOptions(const ControlView& view, Send send, bool framed) {
  return std::make_unique<OptionsDrawer>(view, std::move(send), framed);
}

DrawerPtr drawDropList(const ControlView& view, Send send) {
  return std::make_unique<DropListDrawer>(view, std::move(send));
}

}  // namespace dialisis
