// The code tables of SINTRA, the national transplant registry.
#pragma once

#include "frame/module.h"

namespace dialisis {

// Each lists its table and rebuilds it from a text file in the data folder.
EXPORTED void CARGACIUDADSINTRA();
EXPORTED void ESTUDIOSSINTRA();

// The provinces. The list only shows them; the main program calls the form.
EXPORTED void CARGAPCIASSINTRA();
EXPORTED void UPPCIASINTRA();

}  // namespace dialisis
