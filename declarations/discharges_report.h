// The printed list of the discharges of a range of dates. The window marks them in EGR.Control,
// which all stations share, and REPMOVIBAJASPTES prints those that are marked.
#pragma once

#include "frame/module.h"

namespace dialisis {

EXPORTED void WINREPMBPTES();

}  // namespace dialisis
