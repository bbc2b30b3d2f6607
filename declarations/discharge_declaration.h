// The monthly sworn declaration of discharges. IMPDECJB prints it.
#pragma once

#include "frame/module.h"

namespace dialisis {

EXPORTED void DECLARACIONBAJAS();
EXPORTED void UPDJBAJAS();
// The form's pick list of patients. Leaves the chosen one in PAC.
EXPORTED void SELPTEDJB();

}  // namespace dialisis
