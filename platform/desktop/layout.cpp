/*
 * Builds a window's widgets by walking its controls depth first. layOut puts the root into a
 * column, and from there build and the fill methods call each other down to the leaves. For a
 * control, build has a drawer made and stored under the control's id, fills the drawer's widget if
 * it is a container, and returns a Piece that tells the parent what to place and how much room it
 * wants. Figures are evened out last, because that looks up finished drawers by id.
 */
#include "platform/desktop/layout.h"

#include <QLabel>
#include <algorithm>
#include <span>

#include "platform/desktop/metrics.h"
#include "platform/desktop/piece.h"

namespace dialisis {
namespace {

using enum ControlKind;

constexpr int kPromptGap = 6;
constexpr int kCellGap = 16;
constexpr int kSpacing = 6;
// In characters.
constexpr int kShortFigure = 10;

// This and later comparisons with <= lean on the order of ControlKind, so a new kind must go on
// the right side of Tab, Separator and Label.
bool isContainer(const ControlView& view) { return view.kind <= Tab; }

// Options have their prompt beside them in a grid, and above them in a group, which frames them
// already.
bool isFramedOptions(const ControlView& view, bool inGrid, bool inGroup = false) {
  return view.kind == Options && !inGrid && !inGroup && !view.prompt.empty();
}

// Whether it has a use for more room in that direction.
bool grows(const ControlView& view, Qt::Orientation direction) {
  if (view.kind == List || view.kind == TextBox) return true;
  if (direction == Qt::Horizontal) {
    if (view.kind == Progress) return true;
    if (view.kind == Entry || view.kind == Display) return view.width > kShortField;
  }
  return std::ranges::any_of(view.children, [&](auto& child) { return grows(child, direction); });
}

// Its buttons all take one width.
bool isButtonStack(std::span<const ControlView> children) {
  // A lone button keeps its natural width, and a child that grows would stretch the column and the
  // buttons with it, so neither case makes a stack.
  return std::ranges::count(children, Button, &ControlView::kind) > 1 &&
         std::ranges::none_of(children, [](auto& child) { return grows(child, Qt::Horizontal); });
}

class Builder {
 public:
  Builder(const Send& send, ControlDrawers& drawers) : send_(send), drawers_(drawers) {}

  void fillColumn(QWidget* box, std::span<const ControlView> children, QMargins margins,
                  bool inGroup = false) {
    auto* column = boxLayout(QBoxLayout::TopToBottom, box, kSpacing);
    column->setContentsMargins(margins);
    const bool stack = isButtonStack(children);
    // The grid shared by a run of neighbours with prompts. A child without one ends the run, and
    // the next prompt starts a new grid.
    QGridLayout* prompted = nullptr;
    std::vector<const ControlView*> cells;
    bool filled = false;
    for (const ControlView& child : children) {
      const Piece piece = build(child, false, inGroup);
      const bool stretches = child.kind == Stretch || grows(child, Qt::Vertical);
      filled |= stretches;
      setPolicy(piece.body, Qt::Vertical, stretches);
      if (!piece.prompt) {
        prompted = nullptr;
        const bool wide = piece.wide || (stack && child.kind == Button);
        column->addWidget(piece.body, 0, wide ? Qt::Alignment() : Qt::AlignLeft);
        continue;
      }
      // The prompts of neighbours line up, as in a grid.
      if (!prompted) column->addLayout(prompted = gridLayout(nullptr));
      prompted->setColumnStretch(1, 1);
      cells.push_back(&child);
      placeCell(*prompted, piece, prompted->rowCount(), 0, 1);
    }
    // With nothing to take the spare height, a stretch at the end keeps the children together at
    // the top.
    if (!filled) column->addStretch();
    evenOut(cells);
  }

 private:
  // Gives the short figures of a column one width, so that their digits and units line up.
  void evenOut(const std::vector<const ControlView*>& column) {
    // The widest natural width among the entries that qualify becomes the minimum of them all:
    // hints of 40, 55 and 48 pixels give 55. Their drawers must already be in the map, since at()
    // throws for an unknown id.
    std::vector<QWidget*> figures;
    int width = 0;
    for (const ControlView* cell : column) {
      const bool figure = cell->align == Align::Right || !cell->unit.empty();
      if (cell->kind != Entry || !figure || cell->width > kShortFigure) continue;
      figures.push_back(drawers_.at(cell->id)->widget());
      width = std::max(width, figures.back()->sizeHint().width());
    }
    for (QWidget* figure : figures) figure->setMinimumWidth(width);
  }

  // The map owns the drawer from here on. The reference stays good while more are added, as a
  // std::map does not move its elements, but a second control with the same id would replace the
  // first one's drawer.
  ControlDrawer& addDrawer(const ControlView& view, bool inGrid, bool inGroup) {
    DrawerPtr drawer = drawerFor(view, inGrid, inGroup);
    for (QWidget* part :
         std::initializer_list<QWidget*>{drawer->widget(), drawer->prompt(), drawer->unit()}) {
      if (!part) continue;
      QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
      // A hidden control keeps its place, so hiding one does not shift its neighbours.
      policy.setRetainSizeWhenHidden(true);
      part->setSizePolicy(policy);
    }
    if (drawer->prompt()) drawer->prompt()->setContentsMargins(0, 0, kPromptGap, 0);
    return *(drawers_[view.id] = std::move(drawer));
  }

  DrawerPtr drawerFor(const ControlView& view, bool inGrid, bool inGroup) {
    switch (view.kind) {
      case Entry: return drawEntry(view, send_);
      case TextBox: return drawTextBox(view, send_);
      case Check: return drawCheck(view, send_);
      case Options: return drawOptions(view, send_, isFramedOptions(view, inGrid, inGroup));
      case DropList: return drawDropList(view, send_);
      case Button: return drawButton(view, send_);
      case List: return drawList(view, send_);
      case Sheet: {
        std::vector<QWidget*> pages;
        // The sheet's drawer takes its pages ready made, so the tabs and all they hold are built
        // and in the map before the sheet itself.
        for (const ControlView& tab : view.children) pages.push_back(build(tab, false).body);
        return drawSheet(view, send_, pages);
      }
      default: return view.kind <= Separator ? drawContainer(view, send_) : drawShown(view, send_);
    }
  }

  Piece build(const ControlView& view, bool inGrid, bool inGroup = false) {
    const ControlDrawer& drawer = addDrawer(view, inGrid, inGroup);
    const bool box = view.kind <= Separator || isFramedOptions(view, inGrid);
    Piece piece{
        .prompt = drawer.prompt(),
        .body = drawer.widget(),
        .wide = box || view.kind == Label || view.kind == Table || grows(view, Qt::Horizontal),
        .tall = box || grows(view, Qt::Vertical),
        .high = view.kind == TextBox || view.kind == List || view.kind == Image ||
                view.kind == Table || (view.kind == Options && !view.horizontal)};
    switch (view.kind) {
      case Row: piece.prompt = fillRow(piece.body, view, inGrid); break;
      case Column: fillColumn(piece.body, view.children, {}); break;
      case Group: fillColumn(piece.body, view.children, {8, 6, 8, 6}, true); break;
      case Tab: fillColumn(piece.body, view.children, {10, 10, 10, 8}); break;
      case Grid: fillGrid(piece.body, view); break;
      default: break;
    }
    // A width in dialog units overrules growing: 100 units at an average character of 6 pixels
    // make 100 * 6 / 4 = 150 pixels.
    if (view.units) {
      // A dialog unit is a quarter of the font's average character.
      piece.body->setFixedWidth(view.units * piece.body->fontMetrics().averageCharWidth() / 4);
      piece.wide = false;
      // A rule of a given length runs across, also in a row.
      if (view.kind == Separator) piece.body->setFixedHeight(1), piece.tall = false;
    }
    // This comes after the fixed width, so that the width holds for the control alone and leaves
    // out the unit beside it.
    if (drawer.unit()) piece.body = withUnit(piece, drawer.unit());
    if (view.kind == TextBox && !inGrid && piece.prompt) piece = underPrompt(piece);
    if (view.kind == Options && inGroup && piece.prompt) piece = underPrompt(piece);
    return piece;
  }

  // Returns the prompt of its first child, for the row's owner to place.
  QLabel* fillRow(QWidget* box, const ControlView& view, bool inGrid) {
    auto* row = boxLayout(QBoxLayout::LeftToRight, box, 0);
    const auto stretches = [](auto& child) {
      return child.kind == Stretch || grows(child, Qt::Horizontal);
    };
    const bool filled = std::ranges::any_of(view.children, stretches);
    bool framesFill = false;
    QLabel* leading = nullptr;
    for (const ControlView& child : view.children) {
      const Piece piece = build(child, inGrid);
      const bool first = &child == &view.children.front();
      // That is 12 pixels before a container or a child with a prompt, and 6 before a plain one.
      if (!first) row->addSpacing(piece.prompt || isContainer(child) ? kCellGap - 4 : kSpacing);
      // The first prompt is left out of the row and returned, so that it can line up with those
      // above and below. Beside a high control it stays in the row, at the top.
      if (first && !piece.high) {
        leading = piece.prompt;
      } else if (piece.prompt) {
        setPolicy(piece.prompt, Qt::Horizontal, false);
        row->addWidget(piece.prompt, 0, piece.high ? Qt::AlignTop : Qt::Alignment());
      }
      // Frames side by side reach both margins.
      if (!filled && (child.kind == Group || isFramedOptions(child, inGrid))) {
        framesFill = true;
      } else {
        setPolicy(piece.body, Qt::Horizontal, stretches(child));
      }
      row->addWidget(piece.body, 0, alignmentIn(piece) & Qt::AlignVertical_Mask);
    }
    if (!filled && !framesFill) row->addStretch();
    return leading;
  }

  // Each column of cells is three of the layout: a gap, the prompts and the controls.
  void fillGrid(QWidget* box, const ControlView& view) {
    QGridLayout* grid = gridLayout(box);
    int columns = 0;
    for (const ControlView& line : view.children) {
      columns = std::max<int>(columns, cellsOf(line).size());
    }
    // This column lies past the last cell, and its weak stretch of 1 takes the width that nothing
    // else wants. A control that grows has 100.
    grid->setColumnStretch(3 * columns, 1);
    const int rows = view.children.size();
    std::vector<std::vector<const ControlView*>> byColumn(columns);
    for (int row = 0; row < rows; ++row) {
      const auto cells = cellsOf(view.children[row]);
      for (int i = 0; i < std::ssize(cells); ++i) {
        const bool last = i + 1 == std::ssize(cells);
        // The last cell of a short row runs on to the end, unless it is one of a block of buttons.
        const int span = last && cells[i].kind != Button ? 3 * (columns - i) - 1 : 1;
        // Cell i has its prompt in layout column 3i + 1 and its control in 3i + 2. With three
        // columns, the last cell of a row of two has i = 1: its control starts in 5 and spans 3 *
        // 2 - 1 = 5, up to the spare column 9.
        addCell(*grid, cells[i], row, 3 * i + 1, span);
        byColumn[i].push_back(&cells[i]);
      }
    }
    for (const auto& column : byColumn) evenOut(column);
    if (!grows(view, Qt::Vertical)) grid->setRowStretch(rows, 1);
  }

  void addCell(QGridLayout& grid, const ControlView& cell, int row, int column, int span) {
    const Piece piece = build(cell, true);
    // The first cell starts in layout column 1 and needs no gap. Rows share the gap columns, so
    // the widest gap asked for wins.
    if (column > 1) {
      const int gap = piece.prompt || isContainer(cell) ? kCellGap : kGridSpacing;
      grid.setColumnMinimumWidth(column - 1, std::max(gap, grid.columnMinimumWidth(column - 1)));
    }
    // A rule beside other cells runs up to them.
    if (span == 1 && (grows(cell, Qt::Horizontal) || cell.kind == Separator)) {
      grid.setColumnStretch(column + 1, 100);
    }
    if (grows(cell, Qt::Vertical)) grid.setRowStretch(row, 1);
    if (cell.kind == Separator) piece.body->setFixedHeight(1);
    // Without a prompt, these kinds start in the prompt's column too, hence the extra column in
    // the span.
    if (!piece.prompt && cell.kind <= Label) {
      grid.addWidget(piece.body, row, column, 1, span + 1, alignmentIn(piece));
    } else {
      placeCell(grid, piece, row, column, span);
    }
  }

  // A line that is not a row counts as a row of one cell. The span points into the window's own
  // tree, so the addresses kept for evenOut outlive it.
  static std::span<const ControlView> cellsOf(const ControlView& line) {
    return line.kind == Row ? std::span(line.children) : std::span(&line, 1);
  }

  const Send& send_;
  ControlDrawers& drawers_;
};

}  // namespace

// The widget has no parent yet, so the caller must give it one or delete it. The map is added to,
// not cleared first.
QWidget* layOut(const WindowView& window, const Send& send, ControlDrawers& drawers) {
  auto* box = new QWidget;
  // Forms need the room; notices can spare it.
  const QMargins margins = window.takesClicks ? QMargins(18, 12, 18, 12) : QMargins(8, 8, 8, 6);
  Builder(send, drawers).fillColumn(box, {&window.content, 1}, margins);
  return box;
}

}  // namespace dialisis
