// Replacing and removing the service-order file, which no station may have open meanwhile.
#pragma once

#include "frame/module.h"

namespace dialisis {

// Replaces every order, corrections included, with those that the update server publishes. False
// when it could not: the user has been told why, and the old orders stay.
[[nodiscard]] bool updateServiceOrders();

EXPORTED void ELIMINAPAMOPS();

}  // namespace dialisis
