// Measures text without a toolkit. Pages are painted without hinting or kerning, so they agree.
#pragma once

#include <string_view>

#include "platform/printing/page.h"

namespace dialisis {

constexpr double kMillimetresPerPoint = 25.4 / 72;

// In millimetres. A character outside Windows-1252 counts as a wide one.
double textWidth(std::string_view text, const Font& font);

}  // namespace dialisis
