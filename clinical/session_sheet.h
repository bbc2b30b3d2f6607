// The monthly sheet of haemodialysis sessions, a workbook that the centre keeps as a template.
#pragma once

#include "frame/module.h"

namespace dialisis {

// Opens it in the spreadsheet program, first asking where that is when no path is stored.
EXPORTED void PLANILLAMENSUALHD();
// Asks for the spreadsheet program's path. Leaves in PAT2 the one accepted, even if it could not be
// stored, or else the stored one.
EXPORTED void WINPATHEXCEL();

}  // namespace dialisis
