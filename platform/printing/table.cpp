/*
 * Turns a table's columns into bands of one row, for the heading and for each row of cells. Both
 * take their widths from the same columns through inColumn(), which keeps the headings above their
 * cells.
 */
#include "platform/printing/table.h"

namespace dialisis {
namespace {

CellContent inColumn(const Printed& cell, const PrintedTable::Column& column) {
  CellContent content = cell.content();
  content.width = column.width;
  content.shares = column.width == 0 ? 1 : 0;
  if (!content.align) content.align = column.align;
  return content;
}

BandRow emptyRow(BandRow::Ruling ruling) {
  const bool ruled = ruling != BandRow::Ruling::None;
  return {.ruling = ruling, .sidePadding = 1, .verticalPadding = ruled ? 0.8 : 0.3};
}

}  // namespace

Band PrintedTable::heading() const {
  BandRow row = emptyRow(ruling);
  row.shaded = true;
  row.keptWithNext = true;
  for (const Column& column : columns) {
    const CellContent cell = inColumn(Printed(column.heading).bold(), column);
    // Take columns of 30, no width and 25 on a band 190 wide, the second without a heading. The
    // rows have inner edges at 30 and 165; the first heading gets 30 plus the share of 135, so it
    // ends at 165 too.
    if (column.heading.empty() && !row.cells.empty()) {
      row.cells.back().width += cell.width;
      row.cells.back().shares += cell.shares;
      row.cells.back().align = Align::Left;
    } else {
      row.cells.push_back(cell);
    }
    if (ruling == BandRow::Ruling::Around) row.cells.back().align = Align::Centre;
  }
  return Band(fontSize).add(std::move(row));
}

Band PrintedTable::row(const std::vector<Printed>& cells) const {
  BandRow row = emptyRow(rulesRows ? ruling : BandRow::Ruling::None);
  row.height = rowHeight;
  // Cells beyond the last column are not printed.
  for (size_t i = 0; i < columns.size(); ++i) {
    row.cells.push_back(inColumn(i < cells.size() ? cells[i] : Printed(), columns[i]));
  }
  return Band(fontSize).add(std::move(row));
}

}  // namespace dialisis
