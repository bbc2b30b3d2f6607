// A month's results from a text file, one patient to a line. WINIMPORTMASIVAINC55, declared in
// frame/module.h, reads fields in fixed positions: a wrong value stops it, and the lines before
// that one stay.
#pragma once

#include "frame/module.h"

namespace dialisis {

// From fields separated by semicolons: every line of the file, or none.
EXPORTED void IMPMASIVAINCENTIVOS();
// That layout, described on the screen, in a notice and on paper.
EXPORTED void WINFORMATOARCHIVO();
EXPORTED void WINMUYIMPORTANTE();
EXPORTED void IMPFORMATOARCH();

}  // namespace dialisis
