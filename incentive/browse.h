#pragma once

#include "frame/module.h"

namespace dialisis {

// The centre's INC 5.5 results, from which every task of a month is started.
EXPORTED void BROWSEINC();

}  // namespace dialisis
