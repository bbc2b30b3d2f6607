#pragma once

#include "platform/dictionary/incentives.h"

namespace dialisis {

// The dose of one haemodialysis, unrounded, from the record's urea and weight before and after it
// and its hours. 0 when one of the five is 0, or where the formula's logarithm is undefined.
double computeKtv(const IncRecord& record);

}  // namespace dialisis
