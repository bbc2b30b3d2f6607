// The sworn declaration of transport, which IMPDECJURPACPROFE prints for each patient marked in
// SELPTEDECJURADA. The marks are in the patients' file, so all stations share them.
#pragma once

#include "frame/module.h"

namespace dialisis {

EXPORTED void WINTRASPTESPFIS();

}  // namespace dialisis
