// Moving invoices, each with all its lines, from the live billing files into the history.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/values/date.h"

namespace dialisis {

struct TransferProgress {
  // The invoices moved so far.
  int32_t registrosTransferidos = 0;
  // Goes round from 0 to 100, a step for each record: a sign of life, not a percentage.
  int32_t pulse = 0;
};

// Moves those of the centre in use that were issued up to that day, inclusive, in one transaction.
// Needs the four files open, and yields as it goes. After a failure nothing has moved: it gives
// what to tell the user, and lastError() has the cause.
[[nodiscard]] std::optional<std::string> transferInvoices(Date until, TransferProgress& progress);

}  // namespace dialisis
