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

// A label that tells how a run went. A screen reader hears each new text of it as it appears.
class StatusLabel : public PlainLabel {
 public:
  using PlainLabel::PlainLabel;

  // Has the text said, if it is new, not blank and in sight.
  void announce();

 private:
  QString announced_;
};

// A field's value on one line, in the room of so many characters, or its own for 0. It cuts its
// text short rather than push the layout; the tooltip then has it whole.
class Readout : public PlainLabel {
 public:
  explicit Readout(int characters) : characters_(characters) {}

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  static constexpr int kInset = 5;
  const int characters_;
};

}  // namespace dialisis
