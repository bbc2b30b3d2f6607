#include "incentive/ktv.h"

#include <cmath>

namespace dialisis {

double computeKtv(const IncRecord& record) {
  if (record.UreaPre == 0 || record.UreaPost == 0 || record.TiempoDialisis == 0 ||
      record.PesoPre == 0 || record.PesoPost == 0) {
    return 0;
  }
  const Number ratio = record.UreaPost / record.UreaPre;
  const Number remaining = ratio - 0.008 * record.TiempoDialisis;
  if (remaining <= 0) return 0;
  // Over the weight before the dialysis, as in every figure that the centres have reported.
  const Number weightLost = (record.PesoPre - record.PesoPost) / record.PesoPre;
  return -std::log(remaining.toDouble()) + ((4 - 3.5 * ratio) * weightLost).toDouble();
}

}  // namespace dialisis
