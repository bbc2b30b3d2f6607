/*
 * Makes layouts without margins and puts pieces into them. A piece goes into a grid as it is, or
 * its widgets are first wrapped in a new box, which then takes the body's place. Adding a widget
 * to a box's layout makes it the box's child, so a wrapped body must not be placed again by
 * itself.
 */
#include "platform/desktop/piece.h"

#include <QLabel>

#include "platform/desktop/metrics.h"

namespace dialisis {

QBoxLayout* boxLayout(QBoxLayout::Direction direction, QWidget* box, int spacing) {
  auto* layout = new QBoxLayout(direction, box);
  layout->setContentsMargins({});
  layout->setSpacing(spacing);
  return layout;
}

QGridLayout* gridLayout(QWidget* box) {
  auto* layout = new QGridLayout(box);
  layout->setContentsMargins({});
  layout->setHorizontalSpacing(0);
  layout->setVerticalSpacing(kGridSpacing);
  return layout;
}

// The policy in the other direction stays as it was.
void setPolicy(QWidget* widget, Qt::Orientation direction, bool stretches) {
  QSizePolicy policy = widget->sizePolicy();
  const auto value = stretches ? QSizePolicy::Expanding : QSizePolicy::Fixed;
  direction == Qt::Horizontal ? policy.setHorizontalPolicy(value) : policy.setVerticalPolicy(value);
  widget->setSizePolicy(policy);
}

// With no flag for a direction the widget fills its cell that way, so a piece both wide and tall
// gets none.
Qt::Alignment alignmentIn(const Piece& piece) {
  Qt::Alignment alignment;
  if (!piece.wide) alignment |= Qt::AlignLeft;
  if (!piece.tall) alignment |= piece.high ? Qt::AlignTop : Qt::AlignVCenter;
  return alignment;
}

void placeCell(QGridLayout& grid, const Piece& piece, int row, int column, int span) {
  if (piece.prompt) {
    piece.prompt->setMinimumHeight(kFieldHeight - 2);
    grid.addWidget(piece.prompt, row, column, piece.high ? Qt::AlignTop : Qt::Alignment());
  }
  // The body keeps to its own columns even without a prompt, so bodies line up from row to row.
  grid.addWidget(piece.body, row, column + 1, 1, span, alignmentIn(piece));
}

QWidget* withUnit(const Piece& piece, QLabel* unit) {
  auto* box = new QWidget;
  auto* row = boxLayout(QBoxLayout::LeftToRight, box, 4);
  row->addWidget(piece.body, 1);
  row->addWidget(unit);
  return box;
}

Piece underPrompt(const Piece& piece) {
  auto* box = new QWidget;
  auto* column = boxLayout(QBoxLayout::TopToBottom, box, kGridSpacing);
  column->addWidget(piece.prompt);
  column->addWidget(piece.body, 1);
  // The prompt is now inside the body, so it is left null and placeCell() does not place it twice.
  return {.body = box, .wide = true, .tall = true};
}

}  // namespace dialisis
