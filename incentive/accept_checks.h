// What the results form checks in PAM5 before it saves.
#pragma once

#include "frame/form.h"
#include "platform/dictionary/incentives.h"

namespace dialisis {

// False, after saying so, when the report's date lies outside the period.
bool checkReportDate();

// The serologies as the form received them. A positive one is news only when it differs from these.
struct LoadedSerologies {
  Text<1> Hbsag{PAM5.Hbsag};
  Text<1> AntiVHC{PAM5.AntiVHC};
  Text<1> AntiHIV{PAM5.AntiHIV};
  Text<1> HCB{PAM5.HCB};
};

// Runs the checks in their fixed order, up to the first that fails, which says why and leaves the
// focus on its field. A new positive serology is counted on every pass that reaches it; a count
// that cannot be written closes the form.
[[nodiscard]] bool passesAcceptChecks(Form& form, const LoadedSerologies& loaded);

}  // namespace dialisis
