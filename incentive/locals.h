#pragma once

#include <cstdint>

#include "platform/values/date.h"

namespace dialisis {

// What the list of results, its form and its patient picker tell one another.
struct IncentiveLocals {
  // Primes the period of a new record: the last one typed in the list or accepted in the form.
  Date UltimoPeriodo;
  // The insurer whose patients the picker lists.
  int16_t CoberturaElegida = 0;
};
inline IncentiveLocals Loc;

}  // namespace dialisis
