// The blocks of the results form that only edit fields of PAM5.
#pragma once

#include "platform/windows/controls.h"

namespace dialisis {

Control monthlyResults();
// What Kt/V is computed from, and Kt/V itself. `onChange` runs when one of the five is accepted.
Control haemodialysisResults(const Action& onChange);
// Those that are repeated until the next quarterly or half-yearly analysis, each with its date.
Control datedResults();
// Those that only billing uses, with `biochemist` under them.
Control billingResults(const Control& biochemist);
Control vascularAccess();
Control waitingList();

}  // namespace dialisis
