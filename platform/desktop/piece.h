// The parts that a window's layout is put together from.
#pragma once

#include <QBoxLayout>
#include <QGridLayout>

class QLabel;

namespace dialisis {

constexpr int kGridSpacing = 3;

// A control ready to be placed.
struct Piece {
  // Null when it has none, or shows it within the body.
  QLabel* prompt = nullptr;
  QWidget* body = nullptr;
  // Takes all the width, or all the height, of the place that it is given.
  bool wide = false;
  bool tall = false;
  // Of several lines, so that its prompt stands by the first.
  bool high = false;
};

// Both without margins.
QBoxLayout* boxLayout(QBoxLayout::Direction direction, QWidget* box, int spacing);
QGridLayout* gridLayout(QWidget* box);

// In that direction it either takes the spare room or keeps its natural size.
void setPolicy(QWidget* widget, Qt::Orientation direction, bool stretches);
Qt::Alignment alignmentIn(const Piece& piece);
// The prompt goes in `column`, and the body in the `span` columns after it.
void placeCell(QGridLayout& grid, const Piece& piece, int row, int column, int span);

// A new body, with the unit at its right.
QWidget* withUnit(const Piece& piece, QLabel* unit);
Piece underPrompt(const Piece& piece);

}  // namespace dialisis
