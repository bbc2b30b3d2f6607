// The sworn declaration of transport, which IMPDECJURPACPROFE prints for each patient marked in
// SELPTEDECJURADA. The marks are in the patients' file, so all stations share them.
#pragma once

#include "frame/module.h"

namespace dialisis {

EXPORTED void WINTRASPTESPFIS();

// Set by the window: whether each declaration is previewed or goes straight to the printer.
extern bool VistaPrevia;

}  // namespace dialisis
