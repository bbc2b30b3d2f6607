#include "platform/desktop/plain_label.h"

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

}  // namespace dialisis
