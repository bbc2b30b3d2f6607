// Text files in the data folder that a process rebuilds each time it runs.
#pragma once

#include "platform/data/line_file.h"

namespace dialisis {

// The copy of a fixed-width results file.
extern LineFile InterfaseInc55;

// The copy of a semicolon-separated results file.
extern LineFile Padron1;

// The update server's answer on whether it has a file.
extern LineFile Log2;

// The annual laboratory table as text.
extern LineFile TempExcel;

// The copy of the pre-emulation file under analysis; GLO.CtEmula holds its whole path.
extern LineFile CtEmula;

// The copy of the pre-emulation file to rectify.
extern LineFile Anexo;

// The rectified lines, or the service orders as text.
extern LineFile Anexo1;

// The errors of the evolution import, or the admissions and discharges as text.
extern LineFile AltasProfe;

}  // namespace dialisis
