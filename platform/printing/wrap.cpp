/*
 * Fits a cell's text into a width by shrinking it or, when that would make it too small, by
 * wrapping it at full size. fitText() cuts the spans into measured characters, wraps them without
 * a limit to find the widest line, and then chooses. The characters hold views and font pointers
 * into the cell's spans, so they must not outlive the cell.
 */
#include "platform/printing/wrap.h"

#include <algorithm>
#include <limits>

#include "platform/printing/metrics.h"

namespace dialisis {
namespace {

constexpr double kSmallestLine = 0.85;
// A number broken over two lines reads as two numbers, so a lone word shrinks further.
constexpr double kSmallestWord = 0.6;
constexpr double kUnlimited = std::numeric_limits<double>::infinity();

struct Character {
  std::string_view text;
  const Font* font;
  double width;

  bool blank() const { return text == " "; }
  bool endsLine() const { return text == "\n"; }
};
using Characters = std::vector<Character>;
using Cursor = Characters::const_iterator;

Characters charactersOf(const std::vector<TextSpan>& spans) {
  Characters characters;
  for (const TextSpan& span : spans) {
    for (std::string_view rest = span.text; !rest.empty();) {
      std::string_view text = left(rest, 1);
      rest.remove_prefix(text.size());
      if (text == "\r") continue;
      // Tabs and other control characters become blanks, at which a line may break.
      if (text != "\n" && static_cast<unsigned char>(text.front()) < ' ') text = " ";
      characters.push_back({text, &span.font, textWidth(text, span.font)});
    }
  }
  // A text of blanks alone is left with no characters, and so wrap() gives it no lines.
  while (!characters.empty() && (characters.back().blank() || characters.back().endsLine())) {
    characters.pop_back();
  }
  return characters;
}

// Where the next line starts. Blanks may hang beyond the width, since they are not printed.
Cursor endOfLine(Cursor first, Cursor last, double width) {
  Cursor lastWord = first;
  for (Cursor at = first; at != last; ++at) {
    if (at->endsLine()) return at + 1;
    width -= at->width;
    // The first character is taken whatever its width, so that each call moves on and wrap() comes
    // to an end.
    if (at == first || at->blank()) continue;
    if ((at - 1)->blank()) lastWord = at;
    // With characters 2 mm wide, "ab cd" in 7 mm runs over at c and breaks before it, where the
    // word starts; "abcd" in 5 mm also runs over at c, but has no earlier word to break at and is
    // cut there.
    if (width < 0) return lastWord == first ? at : lastWord;
  }
  return last;
}

TextLine lineOf(Cursor first, Cursor last) {
  while (last != first && ((last - 1)->blank() || (last - 1)->endsLine())) --last;
  TextLine line;
  for (; first != last; ++first) {
    if (line.empty() || line.back().font != *first->font) line.push_back({"", *first->font});
    line.back().text += first->text;
  }
  return line;
}

std::vector<TextLine> wrap(const Characters& characters, double width) {
  std::vector<TextLine> lines;
  for (Cursor first = characters.begin(); first != characters.end();) {
    const Cursor next = endOfLine(first, characters.end(), width);
    lines.push_back(lineOf(first, next));
    first = next;
  }
  return lines;
}

}  // namespace

double lineWidth(const TextLine& line) {
  double width = 0;
  for (const TextSpan& span : line) width += textWidth(span.text, span.font);
  return width;
}

std::vector<TextLine> fitText(const CellContent& cell, double width) {
  const Characters characters = charactersOf(cell.spans);
  if (!cell.shrinks) return wrap(characters, width);

  std::vector<TextLine> lines = wrap(characters, kUnlimited);
  double widest = 0;
  for (const TextLine& line : lines) widest = std::max(widest, lineWidth(line));
  if (widest <= width) return lines;

  const double scale = width / widest;
  const bool oneWord = std::ranges::none_of(characters, &Character::blank);
  // A line of 50 mm in a width of 45 has a scale of 0.9 and shrinks. In 40 the scale is 0.8: a
  // text with blanks wraps, while a lone word still shrinks.
  if (scale < (oneWord ? kSmallestWord : kSmallestLine)) return wrap(characters, width);
  // One scale serves all the lines, so that a short line does not stand out in larger letters.
  for (TextLine& line : lines) {
    for (TextSpan& span : line) span.font.size *= scale;
  }
  return lines;
}

}  // namespace dialisis
