#pragma once

#include <QLabel>

namespace dialisis {

// A text that is never taken for markup. It wraps at so many characters, or never for 0, and its
// height does not depend on the room that it is given, so a window knows its size before it opens.
class PlainLabel : public QLabel {
 public:
  explicit PlainLabel(int wrapAt = 0);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }
  bool hasHeightForWidth() const override { return false; }

 private:
  const int wrapAt_;
};

}  // namespace dialisis
