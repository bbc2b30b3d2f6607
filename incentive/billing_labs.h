// Passing a month's results on to the laboratory records that billing uses.
#pragma once

#include "frame/module.h"
#include "frame/procedure.h"
#include "incentive/month.h"

namespace dialisis {

// Explains the update and asks whether to go on.
bool confirmBillingUpdate();

// Runs WINOTROSDATOS, declared in frame/module.h: it asks for the report's date within the month
// and for the values to pass on, and answers in Loc.OtrosDatosAceptado and Loc.FechaInformeLab.
// Then changes the patients' records of `PacLab`, all or none. It adds no record: a patient who
// has none is reported. A failure closes `window`.
void updateBillingLabs(Procedure& window, const Month& month);

}  // namespace dialisis
