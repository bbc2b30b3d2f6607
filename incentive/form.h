#pragma once

#include "frame/module.h"

namespace dialisis {

// The form of one patient's results of one month, which the list has left in PAM5.
EXPORTED void UPINC();

}  // namespace dialisis
