// Notices about the incentive programme. Each closes on a click, on Esc, or by itself.
#pragma once

#include <cstdint>

#include "frame/module.h"

namespace dialisis {

// Which results PAMI requires, and how often.
EXPORTED void WINREQUERIMIENTOS();
EXPORTED void WINREQUERIMIENTOS2();
EXPORTED void WINLEER();
EXPORTED void WINRANGOLABPAMI();
// The incentive codes by subject.
EXPORTED void WINACLARAINCENTIVOS();

// WINALERTA, declared in frame/module.h, warns that the result entered for one of these is
// positive.
enum Serology : uint8_t { kHbsag = 1, kAntiVHC, kAntiHIV, kHCB };

}  // namespace dialisis
