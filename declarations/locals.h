#pragma once

#include "declarations/indicators.h"

namespace dialisis {

// What the windows tell the reports that they call.

// Whether each transport declaration is previewed or goes straight to the printer.
inline bool LocVistaPrevia = false;
// The quality indicators to be printed.
inline Indicators LocIndicadores;

}  // namespace dialisis
