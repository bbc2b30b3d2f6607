#pragma once

#include <string>
#include <vector>

#include "platform/printing/band.h"

namespace dialisis {

// A table, described once by its columns:
//
//   const PrintedTable kOrders{.columns = {{"Paciente", 30, Align::Right}, {}, {"OP", 25}}};
//   kOrders.heading()
//   kOrders.row({{PAM9.NROAFILIADO, "@n_17"}, PAM9.PACIENTE, {PAM9.OP, "@n_12"}})
struct PrintedTable {
  struct Column {
    // "\n" breaks the line. A column without one stands under the heading on its left.
    std::string heading;
    // In millimetres. Columns without a width share the rest.
    double width = 0;
    Align align = Align::Left;
  };

  std::vector<Column> columns;
  double fontSize = 9;
  BandRow::Ruling ruling = BandRow::Ruling::Under;
  // False leaves the rows without rules; the heading keeps them.
  bool rulesRows = true;
  // The least height of a row, such as the room to sign in a cell.
  double rowHeight = 0;

  Band heading() const;
  // Cells left out at the end are blank. A cell's own alignment holds over its column's.
  Band row(const std::vector<Printed>& cells) const;
};

}  // namespace dialisis
