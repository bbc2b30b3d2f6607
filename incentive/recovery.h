#pragma once

#include "frame/module.h"

namespace dialisis {

// Puts deleted results back from a copy of a file that was sent to the confederation: all of its
// records or none.
EXPORTED void RECUPERAINC55();

}  // namespace dialisis
