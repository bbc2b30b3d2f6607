// Each patient's monthly medical report. IMPINFMEDPACIENTE prints it.
#pragma once

#include "frame/module.h"

namespace dialisis {

// The reports of every centre.
EXPORTED void BROWINFMEDMENSUAL();
EXPORTED void UPINFMEDMEN();

}  // namespace dialisis
