// Quarterly and half-yearly results are reported again each month until the next analysis.
#pragma once

#include "platform/system/error.h"

namespace dialisis {

// Asks whether to take them from the month before PAM5's.
bool confirmCarryOver();
// Copies them into PAM5 from that patient's record of that month, read through `AliasPROVLAB`.
// Changes nothing when it fails, with RecordNotFound when there is no such record and InvalidValue,
// the record and the field in lastError(), when one of them holds a value that reading changed.
Code carryOverPreviousMonth();

}  // namespace dialisis
