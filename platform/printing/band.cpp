/*
 * Builds up a band as a list of rows. Calls that make a new row end in add(BandRow), which settles
 * the font size of its text before storing it, and they return the band so that calls can be
 * chained.
 */
#include "platform/printing/band.h"

namespace dialisis {
namespace {

constexpr double kRowPadding = 0.4;

}  // namespace

Band& Band::fontSize(double points) {
  fontSize_ = points;
  return *this;
}

Band& Band::row(const std::vector<Printed>& cells) {
  BandRow row{.verticalPadding = kRowPadding};
  for (const Printed& cell : cells) row.cells.push_back(cell.content());
  return add(std::move(row));
}

Band& Band::paragraph(const Printed& text) {
  line(text);
  // The call to line has just added a row of one cell, so back() and front() exist and no other
  // row changes.
  rows_.back().cells.front().shrinks = false;
  return *this;
}

Band& Band::section(Printed caption) {
  space(2);
  add({.cells = {caption.bold().content()},
       .shaded = true,
       .sidePadding = 1,
       .verticalPadding = kRowPadding,
       .keptWithNext = true});
  return space(0.8);
}

Band& Band::rule() { return add({.kind = BandRow::Kind::Rule, .height = 2}); }

Band& Band::space(double millimetres) {
  return add({.kind = BandRow::Kind::Space, .height = millimetres});
}

Band& Band::add(const Band& below) {
  // These rows keep the sizes fixed in their own band.
  rows_.insert(rows_.end(), below.rows_.begin(), below.rows_.end());
  return *this;
}

Band& Band::add(BandRow row) {
  for (CellContent& cell : row.cells) cell = inBandFont(std::move(cell));
  rows_.push_back(std::move(row));
  return *this;
}

CellContent Band::inBandFont(CellContent cell) const {
  for (TextSpan& span : cell.spans) {
    // In Band(9) a span of size 0 becomes 9, while one set to 12 stays 12.
    if (span.font.size == 0) span.font.size = fontSize_;
  }
  return cell;
}

}  // namespace dialisis
