// The sizes that entries, displays and their neighbours share.
#pragma once

#include <algorithm>

#include "platform/desktop/texts.h"

namespace dialisis {

// In pixels.
constexpr int kFieldHeight = 22;
constexpr int kButtonHeight = 26;

// In characters. A field longer than a short one may shrink to that, and takes spare room; none
// asks for more than the longest.
constexpr int kShortField = 24;
constexpr int kLongestField = 56;

// With the frame and the caret. The spare character is for capitals, which are wider than digits.
inline int fieldWidth(int characters, const QWidget& widget) {
  return widthOf(std::min(characters, kLongestField) + 1, widget) + 10;
}

}  // namespace dialisis
