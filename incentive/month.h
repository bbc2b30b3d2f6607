#pragma once

#include <optional>
#include <string>

#include "frame/procedure.h"
#include "platform/data/transaction.h"
#include "platform/data/view.h"
#include "platform/dictionary/incentives.h"

namespace dialisis {

// The results of one insurer in one period, which is the first day of its month.
struct Month {
  Date periodo;
  int16_t cobertura = 0;

  enum Centres { CentreInUse, OtherCentres, EveryCentre };
  Filter filter(Centres centres = CentreInUse) const;
};

// The text for the operation that has just failed, or nothing.
using Failure = std::optional<std::string>;

// Runs `step` with each of those records in PAM5, in order of name, and commits. Any failure rolls
// back, is shown, closes `window` and gives false. A record that holds in a field of `taken` a
// value that reading it changed is such a failure, named by record and field.
[[nodiscard]] bool processAndCommit(Procedure& window, Transaction& transaction,
                                    const Filter& records, const std::function<Failure()>& step,
                                    const std::vector<Ref>& taken = {});

}  // namespace dialisis
