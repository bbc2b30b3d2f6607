// What the readers and writers of numbers and dates share.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace dialisis {

inline bool isDigit(char character) { return character >= '0' && character <= '9'; }

// True for the empty text too.
inline bool allDigits(std::string_view text) { return std::ranges::all_of(text, isDigit); }

// Of at most nine digits; -1 for anything else, the empty text included.
inline int digitsValue(std::string_view digits) {
  if (digits.empty() || digits.size() > 9) return -1;
  int value = 0;
  for (const char digit : digits) {
    if (!isDigit(digit)) return -1;
    value = value * 10 + (digit - '0');
  }
  return value;
}

// With leading zeros up to `width`; longer digits are returned whole.
inline std::string zeroFill(std::string digits, int width) {
  if (std::ssize(digits) < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

inline std::string zeroFill(int number, int width) {
  return zeroFill(std::to_string(number), width);
}

}  // namespace dialisis
