#pragma once

#include "frame/module.h"

namespace dialisis {

// Computes and shows the quality indicators. IMPESTADISTICAS1 prints them.
EXPORTED void WININFOESTADISTICOS();

}  // namespace dialisis
