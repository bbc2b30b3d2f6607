#pragma once

#include "frame/module.h"

namespace dialisis {

// Asks which groups of fields to copy, and copies them into INF12 from the same patient's report
// of the month before. Writes nothing. Needs `AliasInfMedMen`.
void copyPreviousMonth();

// The dialog in which the groups are ticked.
EXPORTED void WINIMPINFMED();

}  // namespace dialisis
