#pragma once

#include "declarations/indicators.h"

namespace dialisis {

// What the windows tell the reports that they call. The indicators are those to be printed.
struct DeclarationLocals : Indicators {
  // Whether each transport declaration is previewed or goes straight to the printer.
  bool VistaPrevia = false;
};
inline DeclarationLocals LocDeclaraciones;

}  // namespace dialisis
