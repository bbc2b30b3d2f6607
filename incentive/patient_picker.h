#pragma once

#include "frame/module.h"

namespace dialisis {

// The pick list of the centre's patients of Loc.CoberturaElegida. Leaves the choice in PAC.
EXPORTED void SELPTEINC();

}  // namespace dialisis
