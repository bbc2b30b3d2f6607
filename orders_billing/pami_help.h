// What to do when admitting, linking and billing patients under PAMI's service orders.
#pragma once

#include "frame/module.h"

namespace dialisis {

// The questions, each of which opens one of the notices below.
EXPORTED void DUDASYPROBLEMASPAMI();

EXPORTED void NUEVAOP();
EXPORTED void ERRORCARGAOP();
EXPORTED void CAMBIODEMODALIDAD();
EXPORTED void FACTURO1O2OPS();
EXPORTED void COMUNAVULNE();

}  // namespace dialisis
