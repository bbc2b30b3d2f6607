// The window of the quality indicators, and what it shares with their report, IMPESTADISTICAS1.
#pragma once

#include "declarations/indicators.h"
#include "frame/module.h"

namespace dialisis {

EXPORTED void WININFOESTADISTICOS();

// Set by the window: the figures that the report prints.
inline Indicators indicatorsToPrint;

}  // namespace dialisis
