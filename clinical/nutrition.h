// The nutritional follow-up: dated measurements and advice for each patient.
#pragma once

#include "frame/module.h"

namespace dialisis {

// The records of the centre in use, by name or by date.
EXPORTED void VISTANUTRICIONAL();
// Their form, which also leads to the patient's assessments.
EXPORTED void UPESTNUTRICIONAL();

}  // namespace dialisis
