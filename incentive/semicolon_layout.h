// The results file whose lines hold up to 34 fields, each ended by a semicolon.
#pragma once

#include "incentive/import_fields.h"

namespace dialisis {

// What every line of the file must belong to.
struct ImportScope {
  Date period;
  int16_t centre = 0;
  int16_t insurer = 0;
};

// Makes PAM5 the record of that line, and checks it. Only the 34th field needs no semicolon: any
// other that lacks one is left out. No laboratory value has a range here. Needs `Pacientes`.
Fault readSemicolonLine(const ImportLine& line, const ImportScope& scope);

}  // namespace dialisis
