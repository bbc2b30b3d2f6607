// The pre-emulation file: the services of a month, as the centre sends them to PAMI.
#pragma once

#include "frame/module.h"

namespace dialisis {

// Counts its services and tells whether the goals of the incentive programme are met.
EXPORTED void ANALIZAEMULA();
// Prints the last analysis that the process completed.
EXPORTED void IMPRIMEANALIZAEMULA();
// Copies it with the transports' superseded codes replaced.
EXPORTED void RECTIFICARCODIGO();

}  // namespace dialisis
