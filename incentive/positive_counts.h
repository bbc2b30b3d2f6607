#pragma once

#include "frame/form.h"
#include "incentive/notices.h"

namespace dialisis {

// Counts in `ControlPos55` one positive result, other than HCB, of PAM5's period and centre, as
// added or as changed. When it cannot, says why, closes the form as cancelled and gives false.
[[nodiscard]] bool countPositive(Form& form, Serology serology);

}  // namespace dialisis
