#pragma once

#include <vector>

#include "platform/printing/band.h"

namespace dialisis {

// A band turned into marks, measured from its own top left corner.
struct BandLayout {
  std::vector<Mark> marks;
  double height = 0;
  // Where a page may end, ascending; the last is the height. Only rules and shades cross one.
  std::vector<double> breaks;
};

BandLayout layOut(const Band& band, double width);

}  // namespace dialisis
