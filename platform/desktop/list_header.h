// A list's headings, and the widths of its columns.
#pragma once

#include <QHeaderView>
#include <vector>

#include "platform/windows/scene.h"

namespace dialisis {

class ListHeader : public QHeaderView {
 public:
  // Between a cell's text and its edges.
  static constexpr int kPadding = 7;

  explicit ListHeader(std::vector<ColumnView> columns);

  // Widens the columns that these rows need wider. None narrows again, so paging does not shake.
  void measure(const std::vector<std::vector<std::string>>& rows);
  // Headings and numbers are never clipped, even if that takes more than `room`.
  void share(int room);
  int wantedWidth() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Each of them is met for all the columns before any column gets the next.
  enum Claim { Least, Seen, Declared, kClaims };

  int groupEnd(int first) const;
  int total(Claim claim) const;
  void raise(int column, Claim claim, int width);
  void paintHeading(QPainter& painter, QRect box, const std::string& text,
                    HeadingPlace place) const;

  const std::vector<ColumnView> columns_;
  std::vector<std::array<int, kClaims>> claims_;
  QFont headingFont_;
};

}  // namespace dialisis
