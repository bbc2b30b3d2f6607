// A band is a piece of a report as wide as the page between its margins: 190 mm in portrait, 277 in
// landscape. It is a value, built afresh for each printing from the top down. Each row is as high
// as its text needs and pushes down what follows, so nothing is clipped or printed over.
//
//   Band(9)
//       .row({labelled("Paciente:", PAC.NOMBRE), labelled("Edad:", age).width(40)})
//       .section("Evolución Mensual:")
//       .paragraph(DAT.EvolucionMensual)
//       .row({{}, Printed::signature("Firma Director Médico").width(70)})
#pragma once

#include <vector>

#include "platform/printing/printed.h"

namespace dialisis {

struct BandRow {
  enum class Kind { Cells, Rule, Space };
  // The rules of a table's row.
  enum class Ruling { None, Under, Around };

  Kind kind = Kind::Cells;
  std::vector<CellContent> cells;
  // The least that it takes.
  double height = 0;
  Ruling ruling = Ruling::None;
  bool shaded = false;
  // Between a cell's edges and its text.
  double sidePadding = 0;
  double verticalPadding = 0;
  // No page ends between it and the next row of its band.
  bool keptWithNext = false;
};

class Band {
 public:
  Band() = default;
  explicit Band(double fontSize) : fontSize_(fontSize) {}

  // In points, for the rows that follow.
  Band& fontSize(double points);

  // Cells side by side.
  Band& row(const std::vector<Printed>& cells);
  Band& line(const Printed& text) { return row({text}); }
  // A text box: it never shrinks, grows with its text and flows onto the next page.
  Band& paragraph(const Printed& text);
  // A bold caption on a tinted strip, which stays on the page of what follows.
  Band& section(Printed caption);
  Band& rule();
  Band& space(double millimetres);

  Band& add(const Band& below);
  Band& add(BandRow row);

  const std::vector<BandRow>& rows() const { return rows_; }

 private:
  CellContent inBandFont(CellContent cell) const;

  double fontSize_ = 10;
  std::vector<BandRow> rows_;
};

}  // namespace dialisis
