#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "platform/desktop/child_window.h"
#include "platform/desktop/drawer.h"
#include "platform/desktop/icons.h"
#include "platform/desktop/metrics.h"
#include "platform/desktop/plain_label.h"
#include "platform/desktop/texts.h"

namespace dialisis {
namespace {

constexpr int kWrapAt = 84;
constexpr int kIconSize = 34;
constexpr int kRoomForTheRest = 150;

// A word longer than a line, such as a code read from a file, would otherwise widen the box past
// its wrapping width, and past a small screen; it may break anywhere instead.
QString breakingLongWords(const QString& text) {
  constexpr QChar kBreak(0x200B);
  QString shown;
  int run = 0;
  for (const QChar character : text) {
    if (character.isSpace()) {
      run = 0;
    } else if (++run > kWrapAt && !character.isLowSurrogate()) {
      shown += kBreak;
      run = 1;
    }
    shown += character;
  }
  return shown;
}

// A text taller than the room that the work area leaves scrolls, so that the buttons under it
// stay in sight; a shorter one takes just its own size.
class TextRoom : public QScrollArea {
 public:
  TextRoom(QWidget* text, int highest) : highest_(std::max(highest, 60)) {
    setWidget(text);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    text->setAutoFillBackground(false);
  }

  QSize sizeHint() const override {
    const QSize text = widget()->sizeHint();
    if (text.height() <= highest_) return text;
    return {text.width() + verticalScrollBar()->sizeHint().width(), highest_};
  }
  QSize minimumSizeHint() const override { return sizeHint(); }

 private:
  const int highest_;
};

class MessageDrawer : public Drawer {
 public:
  MessageDrawer(const MessageView& view, Stage stage)
      : view_(view),
        stage_(std::move(stage)),
        current_(view.defaultButton),
        window_(stage_.area, makeContent(), ChildWindow::FitsContent) {
    window_.setTitle(qt(view.title));
    window_.setAccessibleDescription(qt(view.text).trimmed());
    window_.setAlert();
    // As Esc, it answers only where a button would.
    if (view.escapeButton >= 0) window_.onClose = [this] { stage_.send({.kind = Input::Close}); };
    window_.open();
  }

  void setInnermost(bool innermost) override {
    window_.setActive(innermost);
    if (innermost) moveFocus(0);
  }

  bool key(const QKeyEvent& key) override {
    switch (key.key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Space:
        // A key still held down from the window before is no answer.
        if (!key.isAutoRepeat()) answer(current_);
        break;
      case Qt::Key_Escape: stage_.send({.key = KeyCode::Escape}); break;
      case Qt::Key_Tab:
      case Qt::Key_Right:
      case Qt::Key_Down: moveFocus(1); break;
      case Qt::Key_Backtab:
      case Qt::Key_Left:
      case Qt::Key_Up: moveFocus(-1); break;
      default: answerByLetter(key);
    }
    return true;
  }

 private:
  QWidget* makeContent() {
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(18, 18, 18, 12);
    layout->setSpacing(18);
    layout->addLayout(makeText());
    layout->addLayout(makeButtons());
    return content;
  }

  QLayout* makeText() const {
    auto* row = new QHBoxLayout;
    row->setSpacing(14);
    row->addStrut(kIconSize);
    if (view_.icon != MessageIcon::None) {
      auto* icon = new QLabel;
      icon->setPixmap(iconOf(view_.icon).pixmap(kIconSize));
      row->addWidget(icon, 0, Qt::AlignTop);
    }
    auto* text = new PlainLabel(kWrapAt);
    text->setText(breakingLongWords(qt(view_.text).trimmed()));
    text->setMinimumWidth(std::max(220, text->sizeHint().width()));
    // The title bar, the margins and the buttons take the rest.
    row->addWidget(new TextRoom(text, stage_.area->height() - kRoomForTheRest), 1);
    return row;
  }

  QLayout* makeButtons() {
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addStretch();
    for (const std::string& caption : view_.buttons) {
      auto* button = new QPushButton(qt(caption).trimmed());
      button->setMinimumSize(button->sizeHint().expandedTo({84, kButtonHeight}));
      QObject::connect(button, &QPushButton::clicked,
                       [this, index = int(buttons_.size())] { answer(index); });
      row->addWidget(button);
      buttons_.push_back(button);
    }
    return row;
  }

  void moveFocus(int by) {
    const int count = buttons_.size();
    current_ = (current_ + by + count) % count;
    buttons_[current_]->setFocus();
  }

  // Where no caption marks that letter, the one button that begins with it answers.
  void answerByLetter(const QKeyEvent& key) {
    std::vector<int> initials;
    for (size_t i = 0; i < view_.buttons.size(); ++i) {
      const std::string& caption = view_.buttons[i];
      if (isAccessKey(key, caption)) return answer(i);
      if (isAccessKey(key, "&" + caption)) initials.push_back(i);
    }
    if (initials.size() == 1 && view_.buttons.size() > 1) answer(initials.front());
  }

  void answer(int button) { stage_.send({.kind = Input::Answer, .index = button}); }

  const MessageView view_;
  const Stage stage_;
  std::vector<QPushButton*> buttons_;
  int current_;
  ChildWindow window_;
};

}  // namespace

std::unique_ptr<Drawer> makeDrawer(const MessageView& view, Stage stage) {
  return std::make_unique<MessageDrawer>(view, std::move(stage));
}

}  // namespace dialisis
