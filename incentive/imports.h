// A month's results from a text file, one patient to a line.
#pragma once

#include "frame/module.h"

namespace dialisis {

// From fields separated by semicolons: every line of the file, or none.
EXPORTED void IMPMASIVAINCENTIVOS();
// That layout, described on the screen, in a notice and on paper.
EXPORTED void WINFORMATOARCHIVO();
EXPORTED void WINMUYIMPORTANTE();
EXPORTED void IMPFORMATOARCH();

// From fields in fixed positions. A wrong value stops it, and the lines before that one stay.
EXPORTED void WINIMPORTMASIVAINC55(Date period, double insurer);

}  // namespace dialisis
