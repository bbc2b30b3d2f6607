#include "platform/desktop/input_gate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <utility>

namespace dialisis {
namespace {

bool mustKeepOrder(const QEvent& event) {
  switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel: return true;
    case QEvent::MouseMove: return static_cast<const QMouseEvent&>(event).buttons() != Qt::NoButton;
    default: return false;
  }
}

struct DeadKey {
  int key;
  char16_t combining;
  char16_t alone;
};
constexpr DeadKey kDeadKeys[] = {
    {Qt::Key_Dead_Acute, u'\u0301', u'\''},     {Qt::Key_Dead_Grave, u'\u0300', u'`'},
    {Qt::Key_Dead_Circumflex, u'\u0302', u'^'}, {Qt::Key_Dead_Tilde, u'\u0303', u'~'},
    {Qt::Key_Dead_Diaeresis, u'\u0308', u'"'},  {Qt::Key_Dead_Cedilla, u'\u0327', u','},
};

// The letter alone when it does not take that accent.
QString accented(const QString& letter, QChar accent) {
  for (const DeadKey& dead : kDeadKeys) {
    if (letter == " " && accent == dead.combining) return QChar(dead.alone);
  }
  const QString composed = (letter + accent).normalized(QString::NormalizationForm_C);
  return composed.size() == 1 ? composed : letter;
}

}  // namespace

InputGate::InputGate(QWidget& home, Layers layers) : home_(home), layers_(std::move(layers)) {
  qApp->installEventFilter(this);
}

void InputGate::open() {
  closed_ = false;
  replay();
}

void InputGate::replay() {
  while (!closed_ && !held_.empty()) {
    const Held next = std::move(held_.front());
    held_.pop_front();
    QWindow* window = next.window && next.window->isVisible() ? next.window.get() : nullptr;
    if (QWindow* modal = QApplication::modalWindow(); modal && modal != window) continue;
    // A key typed at a menu that has closed since belongs to what the menu opened.
    if (!window && !next.event->isPointerEvent()) window = home_.window()->windowHandle();
    if (window && !intercept(*window, *next.event)) deliver(*window, *next.event);
  }
}

void InputGate::discardHeld() {
  // A widget that has seen the press must see the release, or it would keep the mouse.
  std::erase_if(held_,
                [](const Held& held) { return held.event->type() != QEvent::MouseButtonRelease; });
}

bool InputGate::eventFilter(QObject* watched, QEvent* event) {
  // An input method hands its letters straight to the widget that has the focus at that instant,
  // ahead of the keys still queued. So none is used, and interceptKey composes the accents.
  if (event->type() == QEvent::InputMethodQuery) return true;
  if (!watched->isWindowType() || event == passing_) return false;
  if (event->type() == QEvent::ShortcutOverride && (holding() || layers_.innermost())) {
    event->accept();
    return true;
  }
  if (!mustKeepOrder(*event)) return false;
  auto* window = static_cast<QWindow*>(watched);
  if (!holding()) return intercept(*window, *event);
  held_.push_back({window, std::unique_ptr<QEvent>(event->clone())});
  // Open and yet holding: a replayed event is running a dialog, whose loop must carry on.
  if (!closed_) QMetaObject::invokeMethod(this, &InputGate::replay, Qt::QueuedConnection);
  return true;
}

bool InputGate::intercept(QWindow& window, const QEvent& event) {
  switch (event.type()) {
    case QEvent::KeyPress: return interceptKey(window, static_cast<const QKeyEvent&>(event));
    case QEvent::MouseButtonPress:
      clickedBefore_ = std::exchange(lastClicked_, layers_.innermost());
      return false;
    // When its first half has opened or closed a window, the second was not meant for this one.
    case QEvent::MouseButtonDblClick: return clickedBefore_ != lastClicked_;
    default: return false;
  }
}

bool InputGate::interceptKey(QWindow& window, const QKeyEvent& key) {
  // A drop list's popup may already have closed on the key's shortcut check, but the key is still
  // its own: Esc there must not also close the window under it.
  if (window.type() == Qt::Popup) return false;
  for (const DeadKey& dead : kDeadKeys) {
    if (key.key() != dead.key) continue;
    accent_ = dead.combining;
    return true;
  }
  if (accent_.isNull() || key.text().isEmpty()) return layers_.key(key);
  QKeyEvent letter(QEvent::KeyPress, key.key(), key.modifiers(),
                   accented(key.text(), std::exchange(accent_, {})));
  if (!layers_.key(letter)) deliver(window, letter);
  return true;
}

void InputGate::deliver(QWindow& window, QEvent& event) {
  passing_ = &event;
  QApplication::sendEvent(&window, &event);
  passing_ = nullptr;
}

}  // namespace dialisis
