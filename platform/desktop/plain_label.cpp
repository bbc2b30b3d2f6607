#include "platform/desktop/plain_label.h"

#include <QAccessible>
#include <QPainter>
#include <utility>

#include "platform/desktop/metrics.h"
#include "platform/desktop/texts.h"

namespace dialisis {

PlainLabel::PlainLabel(int wrapAt) : wrapAt_(wrapAt) {
  setTextFormat(Qt::PlainText);
  setWordWrap(wrapAt > 0);
  setIndent(0);
}

QSize PlainLabel::sizeHint() const {
  if (wrapAt_ == 0) return QLabel::sizeHint();
  ensurePolished();
  const QRect room(0, 0, widthOf(wrapAt_, *this), QWIDGETSIZE_MAX);
  const QSize size = fontMetrics().boundingRect(room, Qt::TextWordWrap, text()).size();
  return size.grownBy(contentsMargins()) + QSize(2, 0);
}

// A reader speaks a notification when it shows, and not a new name of a control that lacks the
// focus. Qt's own bridge to the readers passes no alert event on.
void StatusLabel::announce() {
  const QString shown = text().trimmed();
  // One on a tab out of sight waits until its tab is shown.
  if (!isVisible() || std::exchange(announced_, shown) == shown || shown.isEmpty() ||
      !QAccessible::isActive()) {
    return;
  }
  QAccessibleEvent showing(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&showing);
}

QSize Readout::sizeHint() const {
  const QSize text = QLabel::sizeHint();
  const int width = characters_ ? fieldWidth(characters_, *this) : text.width() + 2 * kInset;
  return {std::min(width, fieldWidth(kLongestField, *this)), std::max(kFieldHeight, text.height())};
}

QSize Readout::minimumSizeHint() const {
  return sizeHint().boundedTo({fieldWidth(kShortField, *this), QWIDGETSIZE_MAX});
}

void Readout::paintEvent(QPaintEvent*) {
  const QRect room = rect().adjusted(kInset, 0, -kInset, 0);
  QStringList lines = text().split('\n');
  for (QString& line : lines) line = fontMetrics().elidedText(line, Qt::ElideRight, room.width());
  const QString shown = lines.join('\n');
  QPainter(this).drawText(room, alignment(), shown);
  if (shown != text()) setToolTip(plainTip(text()));
}

}  // namespace dialisis
