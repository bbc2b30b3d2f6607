// The centre's INC 5.5 results, one record for each patient and month.
#pragma once

#include "frame/module.h"

namespace dialisis {

// The list from which every task of a month is started.
EXPORTED void BROWSEINC();
// The form of one patient's results of one month, which the list has left in PAM5.
EXPORTED void UPINC();

}  // namespace dialisis
