#pragma once

#include "host/demo/clinic.h"

namespace dialisis::demo {

// An active, authorised and chronic patient, always the same person for the same serial.
Patient inventPatient(int serial, int16_t centre, Date admission);

}  // namespace dialisis::demo
