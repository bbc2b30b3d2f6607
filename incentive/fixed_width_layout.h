// The results file whose lines hold 149 characters, each field in its fixed positions and without
// its decimal point.
#pragma once

#include "incentive/import_fields.h"

namespace dialisis {

// Starts PAM5 anew with the line's patient and month, and checks that the patient exists and that
// month and insurer are those given. Needs `Pacientes`.
Fault readFixedWidthIdentity(const ImportLine& line, Date period, double insurer);
// After that, reads the results into PAM5 and checks each against its range.
Fault readFixedWidthResults(const ImportLine& line);

}  // namespace dialisis
