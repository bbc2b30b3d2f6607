#pragma once

#include <vector>

#include "host/demo/clinic.h"
#include "platform/dictionary/incentives.h"

namespace dialisis::demo {

// The patient's results of a month, within the limits of the form and of both imports. Every file
// that repeats a value takes it from here.
IncRecord resultsOf(const Patient& patient, Date month);

// The few whose results of the current month are not stored, but wait in the sample files. Their
// medical reports of that month are not written yet either.
std::vector<const Patient*> awaitingResults(const Clinic& clinic);

}  // namespace dialisis::demo
