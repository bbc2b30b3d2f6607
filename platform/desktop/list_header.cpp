/*
 * Paints the headings of a list in one or two lines and divides the list's width among its
 * columns. A column has three claims, Least, Seen and Declared, in rising order. The constructor
 * sets them from the declaration, measure() raises them by the texts that turn up, and share()
 * hands out the width claim by claim. Raised claims show on screen after the next share().
 */
#include "platform/desktop/list_header.h"

#include <QPainter>
#include <algorithm>

#include "platform/desktop/control_drawer.h"
#include "platform/desktop/texts.h"
#include "platform/desktop/theme.h"

namespace dialisis {
namespace {

constexpr int kLineHeight = 22;
constexpr int kMargins = 2 * ListHeader::kPadding + 2;

// In characters.
constexpr int kLeastText = 14;
constexpr int kLongestNumber = 14;
constexpr int kLongestText = 44;

bool isLongText(const ColumnView& column) {
  return column.align == Align::Left && !column.icon && column.width >= 20 && !column.units;
}

// Shares the spare room.
bool grows(const ColumnView& column) { return !column.icon && !column.units; }

}  // namespace

// claims_ takes its size from columns_, as the parameter has been moved from by then, so columns_
// must be declared before it.
ListHeader::ListHeader(std::vector<ColumnView> columns)
    : QHeaderView(Qt::Horizontal), columns_(std::move(columns)), claims_(columns_.size()) {
  setSectionResizeMode(Fixed);
  setMinimumSectionSize(1);
  headingFont_.setBold(true);
  const QFontMetrics metrics(headingFont_);
  const auto room = [&](const std::string& text) {
    return metrics.horizontalAdvance(qt(text).trimmed()) + kMargins;
  };
  const int count = columns_.size();
  // A dialog unit is a quarter of the font's average character.
  const int unit = QFontMetrics(QFont{}).averageCharWidth();
  for (int i = 0; i < count; ++i) {
    const ColumnView& column = columns_[i];
    if (column.units) {
      // Raising Least lifts the other claims with it, and the later passes of share() add nothing:
      // 40 units at a character of 6 pixels stay at 60.
      raise(i, Least, column.units * unit / 4);
      continue;
    }
    const bool text = isLongText(column);
    raise(i, Least,
          std::max(room(column.heading), widthOf(text ? kLeastText : 2, *this) + kMargins));
    const int declared = std::min(column.width, text ? kLongestText : kLongestNumber);
    if (!column.icon) raise(i, Declared, widthOf(declared, *this) + kMargins);
  }
  for (int first = 0; first < count; first = groupEnd(first)) {
    const int end = groupEnd(first);
    // A group's heading can be wider than its columns together. A heading of 200 over columns of
    // 70 and 80 lacks 50, so both get 25 more. When nothing is missing, the share is not positive
    // and raise() ignores it. When all the columns have fixed units, they are skipped before the
    // division by zero.
    int missing = room(columns_[first].group);
    int sharing = 0;
    for (int i = first; i < end; ++i) {
      missing -= claims_[i][Least];
      sharing += columns_[i].units == 0;
    }
    for (int i = first; i < end; ++i) {
      if (columns_[i].units) continue;
      const int share = missing / sharing--;
      raise(i, Least, claims_[i][Least] + share);
      missing -= share;
    }
  }
}

void ListHeader::measure(const std::vector<std::vector<std::string>>& rows) {
  const QFontMetrics metrics(QFont{});
  for (const auto& row : rows) {
    for (size_t i = 0; i < std::min(row.size(), columns_.size()); ++i) {
      if (!grows(columns_[i])) continue;
      // Short columns raise Least, so their contents stay whole; long text raises Seen, which
      // share() meets as far as there is room. Claims do not fall again when later rows are
      // shorter.
      raise(i, isLongText(columns_[i]) ? Seen : Least,
            metrics.horizontalAdvance(qt(row[i])) + kMargins);
    }
  }
}

void ListHeader::share(int room) {
  const int count = columns_.size();
  std::vector<int> widths(count);
  // Gives out `amount` in proportion to the weights.
  const auto give = [&](int amount, const auto& weight) {
    // Dividing what is left by the weights still to come loses nothing to rounding: 100 over three
    // equal weights gives 33, 33 and 34. Weights that add up to zero give out nothing.
    int weights = 0;
    for (int i = 0; i < count; ++i) weights += weight(i);
    for (int i = 0; i < count && weights > 0 && amount > 0; ++i) {
      const int own = weight(i);
      const int part = amount * own / weights;
      widths[i] += part;
      room -= part;
      amount -= part;
      weights -= own;
    }
  };
  // Least is given even beyond the room. The room then turns negative, and the later passes give
  // nothing.
  give(total(Least), [&](int i) { return claims_[i][Least]; });
  give(std::min(room, total(Seen) - total(Least)),
       [&](int i) { return claims_[i][Seen] - claims_[i][Least]; });
  give(std::min(room, total(Declared) - total(Seen)),
       [&](int i) { return claims_[i][Declared] - claims_[i][Seen]; });
  // What remains goes to the long texts by their declared widths, or in equal parts to all columns
  // that grow if there is no long text.
  give(room, [&](int i) { return isLongText(columns_[i]) ? columns_[i].width : 0; });
  give(room, [&](int i) { return grows(columns_[i]) ? 1 : 0; });
  for (int i = 0; i < count; ++i) resizeSection(i, widths[i]);
}

int ListHeader::wantedWidth() const { return total(Declared); }

QSize ListHeader::sizeHint() const {
  const bool twoLines = std::ranges::any_of(
      columns_, [](auto& column) { return !column.group.empty() && !column.heading.empty(); });
  return {length(), twoLines ? 2 * kLineHeight : kLineHeight + 2};
}

int ListHeader::groupEnd(int first) const {
  const std::string& group = columns_[first].group;
  int end = first + 1;
  while (!group.empty() && end < std::ssize(columns_) && columns_[end].group == group) ++end;
  return end;
}

int ListHeader::total(Claim claim) const {
  int sum = 0;
  for (const auto& claims : claims_) sum += claims[claim];
  return sum;
}

void ListHeader::raise(int column, Claim claim, int width) {
  // Keeps Least <= Seen <= Declared, on which the differences in share() depend, and never lowers
  // a claim.
  for (int i = claim; i < kClaims; ++i) claims_[column][i] = std::max(claims_[column][i], width);
}

void ListHeader::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.fillRect(rect(), colour::kShade);
  painter.setFont(headingFont_);
  const auto boxOf = [this](int i) {
    return QRect(sectionViewportPosition(i), 0, sectionSize(i), height());
  };
  for (int first = 0; first < std::ssize(columns_); first = groupEnd(first)) {
    const int end = groupEnd(first);
    const bool headed = std::any_of(columns_.begin() + first, columns_.begin() + end,
                                    [](auto& column) { return !column.heading.empty(); });
    const std::string& group = columns_[first].group;
    // A group with headings under it gets the first line. One without takes the full height, and
    // the loop below then paints nothing.
    const int top = group.empty() ? 0 : headed ? kLineHeight : height();
    if (top > 0) {
      QRect box = boxOf(first) | boxOf(end - 1);
      box.setHeight(top);
      paintHeading(painter, box, group,
                   columns_[first].groupPlace.value_or(
                       HeadingPlace{.align = headed ? Align::Centre : Align::Left}));
    }
    for (int i = first; i < end && top < height(); ++i) {
      paintHeading(painter, boxOf(i).adjusted(0, top, 0, 0), columns_[i].heading,
                   columns_[i].headingPlace.value_or(HeadingPlace{}));
    }
  }
}

void ListHeader::paintHeading(QPainter& painter, QRect box, const std::string& text,
                              HeadingPlace place) const {
  painter.setPen(colour::kLine);
  painter.drawLine(box.topRight(), box.bottomRight());
  painter.drawLine(box.bottomLeft(), box.bottomRight());
  painter.setPen(colour::kText);
  const int indent =
      std::max<int>(kPadding, place.indent * QFontMetrics(QFont{}).averageCharWidth() / 4);
  const bool fromLeft = place.align != Align::Right && place.align != Align::Centre;
  const bool fromRight = place.align == Align::Right;
  // A narrow column clips its heading rather than spill it over its neighbour.
  painter.save();
  painter.setClipRect(box);
  painter.drawText(
      box.adjusted(fromLeft ? indent : kPadding, 0, fromRight ? -indent : -kPadding, 0),
      alignmentOf(place.align) | Qt::TextDontClip, qt(text).trimmed());
  // Lifts the clip, which would otherwise cut off the lines of the next heading.
  painter.restore();
}

}  // namespace dialisis
