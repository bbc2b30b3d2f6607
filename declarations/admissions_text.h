#pragma once

#include "frame/module.h"

namespace dialisis {

// Writes the centre's admissions and discharges of a range of dates as a text for a spreadsheet.
EXPORTED void REPALTASYBAJASPTES();

}  // namespace dialisis
