#pragma once

#include <cstdint>

#include "platform/values/date.h"

namespace dialisis {

// What the list of results and the windows that it calls tell one another.
struct IncentiveLocals {
  // Primes the period of a new record: the last one typed in the list or accepted in the form.
  Date UltimoPeriodo;
  // The insurer whose patients a new record can be for.
  int16_t CoberturaElegida = 0;
  // The answers of WINOTROSDATOS.
  Date FechaInformeLab;
  bool OtrosDatosAceptado = false;
};
inline IncentiveLocals Loc;

}  // namespace dialisis
