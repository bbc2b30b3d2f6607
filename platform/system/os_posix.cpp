#include "platform/system/os.h"

namespace dialisis::os {

std::tm localTime(std::time_t instant) {
  std::tm local{};
  localtime_r(&instant, &local);
  return local;
}

}  // namespace dialisis::os
