#pragma once

#include "platform/values/date.h"

namespace dialisis {

// The date picker, for the years 1801 to 2099. Opens on `start`, or today when that is empty, and
// gives the day chosen; that same date when the user leaves without choosing.
Date CALENDARIO(Date start);

}  // namespace dialisis
