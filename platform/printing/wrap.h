#pragma once

#include <vector>

#include "platform/printing/printed.h"

namespace dialisis {

using TextLine = std::vector<TextSpan>;

double lineWidth(const TextLine& line);

// The cell's text in lines no wider than `width`, without their trailing blanks. Lines break at
// blanks, and inside a word only when it fills a line alone. A blank text has no lines.
std::vector<TextLine> fitText(const CellContent& cell, double width);

}  // namespace dialisis
