// The tables of diagnoses and causes. Called with REQ_SELECCIONAR, their browses are pick lists.
#pragma once

#include "frame/module.h"

namespace dialisis {

EXPORTED void BROWSEDIAGNOSTICOS();
EXPORTED void UPDIAGNOSTICOS();
EXPORTED void BROWSECAUSAS();
EXPORTED void UPCAUSA();

}  // namespace dialisis
