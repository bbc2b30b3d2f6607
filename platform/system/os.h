// Everything that the program asks of the operating system beyond the standard library.
#pragma once

#include <ctime>

namespace dialisis::os {

std::tm localTime(std::time_t instant);

}  // namespace dialisis::os
