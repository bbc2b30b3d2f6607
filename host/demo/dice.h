#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "platform/values/decimal.h"

namespace dialisis::demo {

// Chance that is the same with every compiler and library, which the standard distributions are
// not. Throw once in each statement: the order within an expression is the compiler's choice.
class Dice {
 public:
  // Equal seeds give equal throws, so any subject can work out a patient's month anew.
  Dice(std::initializer_list<int64_t> seeds) {
    for (int64_t seed : seeds) state_ = next() ^ static_cast<uint64_t>(seed);
  }

  // Both ends are included.
  int between(int low, int high) { return low + static_cast<int>(next() % (high - low + 1)); }
  Number tenths(Number low, Number high) {
    return Number::fromScaled(between(low.scaled(1), high.scaled(1)), 1);
  }
  bool percent(int chance) { return between(1, 100) <= chance; }
  const auto& pick(const auto& choices) { return choices[next() % std::size(choices)]; }

 private:
  // SplitMix64.
  uint64_t next() {
    uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
  }

  uint64_t state_ = 0;
};

}  // namespace dialisis::demo
