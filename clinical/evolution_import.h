#pragma once

#include "frame/module.h"

namespace dialisis {

// Appends the evolution notes of the clinical-history system's export to the patients' histories,
// all or none. The notes that it cannot place are listed in the work file `AltasProfe`.
EXPORTED void IMP_EVO_HC();

}  // namespace dialisis
