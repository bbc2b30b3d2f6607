#include "platform/printing/layout.h"

#include <algorithm>

#include "platform/printing/metrics.h"
#include "platform/printing/wrap.h"

namespace dialisis {
namespace {

using Figure = CellContent::Figure;

constexpr double kLineSpacing = 1.2;
constexpr double kRule = 0.3;
constexpr double kThinRule = 0.1;
// Between the cells of a row without padding.
constexpr double kGap = 1.5;
// What a cell without a width keeps when the others claim the whole row.
constexpr double kSmallestShare = 15;

// The cells of a row share their lines, so that they stand level and a page can end between any
// two.
double lineHeightOf(const BandRow& row) {
  double size = 0;
  for (const CellContent& cell : row.cells) {
    for (const TextSpan& span : cell.spans) size = std::max(size, span.font.size);
  }
  return size * kMillimetresPerPoint * kLineSpacing;
}

// One more than the cells. A row wider than the band is narrowed in proportion.
std::vector<double> edgesOf(const BandRow& row, double width) {
  double fixed = 0;
  int shares = 0;
  for (const CellContent& cell : row.cells) {
    fixed += cell.width;
    shares += cell.shares;
  }
  const double share = shares == 0 ? 0 : std::max((width - fixed) / shares, kSmallestShare);
  const double scale = std::min(1.0, width / (fixed + share * shares));
  std::vector<double> edges{0};
  for (const CellContent& cell : row.cells) {
    edges.push_back(edges.back() + (cell.width + cell.shares * share) * scale);
  }
  return edges;
}

double indentOf(Align align, double spare) {
  return align == Align::Right ? spare : align == Align::Centre ? spare / 2 : 0;
}

// Takes the figure's room out of `line`, the place of the cell's first line.
void addFigure(const CellContent& cell, Rect& line, std::vector<Mark>& marks) {
  switch (cell.figure) {
    case Figure::None: break;
    case Figure::Radio:
    case Figure::ChosenRadio: {
      const double side = line.height * 0.7;
      marks.push_back({cell.figure == Figure::Radio ? Mark::Kind::Radio : Mark::Kind::ChosenRadio,
                       {line.x, line.y + (line.height - side) / 2, side, side}});
      line.x += line.height;
      line.width -= line.height;
      break;
    }
    case Figure::Image:
      marks.push_back(
          {Mark::Kind::Image, {line.x, line.y, line.width, cell.figureHeight}, cell.imagePath});
      break;
    case Figure::Signature:
      marks.push_back({Mark::Kind::Rule,
                       {line.x + line.width * 0.05, line.y + cell.figureHeight - 1,
                        line.width * 0.9, kThinRule}});
      break;
  }
  line.y += cell.figureHeight;
}

// Returns where the cell ends.
double addCell(const CellContent& cell, Rect line, std::vector<Mark>& marks) {
  addFigure(cell, line, marks);
  for (const TextLine& text : fitText(cell, line.width)) {
    double x = line.x + indentOf(cell.align.value_or(Align::Left), line.width - lineWidth(text));
    for (const TextSpan& span : text) {
      const double width = textWidth(span.text, span.font);
      marks.push_back({Mark::Kind::Text, {x, line.y, width, line.height}, span.text, span.font});
      x += width;
    }
    line.y += line.height;
  }
  return line.y;
}

void addRuling(const BandRow& row, const Rect& box, const std::vector<double>& edges,
               std::vector<Mark>& marks) {
  if (row.ruling == BandRow::Ruling::None) return;
  marks.push_back({Mark::Kind::Rule, {0, box.bottom() - kThinRule, box.width, kThinRule}});
  if (row.ruling == BandRow::Ruling::Under) return;
  marks.push_back({Mark::Kind::Rule, {0, box.y, box.width, kThinRule}});
  for (double edge : edges) {
    marks.push_back(
        {Mark::Kind::Rule, {std::min(edge, box.width - kThinRule), box.y, kThinRule, box.height}});
  }
}

// Between the lines that lie below `figuresEnd`, and after the row.
void addBreaks(Rect line, double figuresEnd, double textEnd, BandLayout& layout) {
  for (; line.height > 0 && line.bottom() < textEnd - line.height / 2; line.y += line.height) {
    if (line.bottom() >= figuresEnd) layout.breaks.push_back(line.bottom());
  }
  layout.breaks.push_back(layout.height);
}

void addCells(const BandRow& row, double width, BandLayout& layout) {
  const std::vector<double> edges = edgesOf(row, width);
  const double top = layout.height;
  const double lineHeight = lineHeightOf(row);
  const double padding = std::max(row.verticalPadding, (row.height - lineHeight) / 2);
  const double gap = row.sidePadding > 0 ? 0 : kGap;
  const size_t firstMark = layout.marks.size();

  double figuresEnd = 0;
  double textEnd = top + padding + lineHeight;
  for (size_t i = 0; i < row.cells.size(); ++i) {
    const double x = edges[i] + row.sidePadding;
    const double right = edges[i + 1] - row.sidePadding - (i + 1 < row.cells.size() ? gap : 0);
    const Rect line{x, top + padding, right - x, lineHeight};
    const double end = addCell(row.cells[i], line, layout.marks);
    textEnd = std::max(textEnd, end);
    if (row.cells[i].figureHeight > 0) figuresEnd = std::max(figuresEnd, end);
  }
  layout.height = textEnd + padding;

  const Rect box{0, top, edges.back(), layout.height - top};
  if (row.shaded) layout.marks.insert(layout.marks.begin() + firstMark, {Mark::Kind::Shade, box});
  addRuling(row, box, edges, layout.marks);
  // A signature alone on its page would vouch for nothing.
  if (!layout.breaks.empty() &&
      std::ranges::count(row.cells, Figure::Signature, &CellContent::figure) > 0) {
    layout.breaks.pop_back();
  }
  if (row.keptWithNext) return;
  addBreaks({.y = top + padding, .height = lineHeight}, figuresEnd, textEnd, layout);
}

}  // namespace

BandLayout layOut(const Band& band, double width) {
  BandLayout layout;
  for (const BandRow& row : band.rows()) {
    if (row.kind == BandRow::Kind::Cells) {
      addCells(row, width, layout);
      continue;
    }
    if (row.kind == BandRow::Kind::Rule) {
      const double y = layout.height + (row.height - kRule) / 2;
      layout.marks.push_back({Mark::Kind::Rule, {0, y, width, kRule}});
    }
    layout.height += row.height;
  }
  // A closing rule or space stays with the last row.
  if (!layout.breaks.empty()) layout.breaks.pop_back();
  layout.breaks.push_back(layout.height);
  return layout;
}

}  // namespace dialisis
