// A patient's monthly dialysis data. BROWSEDATOSDIAL lists them and IMPINFDIALISIS prints them.
#pragma once

#include "frame/module.h"

namespace dialisis {

// A new record is for the patient whom BROWSEDATOSDIAL is showing, in the centre in use.
EXPORTED void UPDATOSDIALISIS();

}  // namespace dialisis
