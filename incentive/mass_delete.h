#pragma once

#include "frame/procedure.h"
#include "incentive/month.h"

namespace dialisis {

// Asks, and deletes the month's records of every centre, all or none. A failure closes `window`.
void deleteMonth(Procedure& window, const Month& month);

}  // namespace dialisis
