// Pictures say how a value is shown and typed. Letters in either case; the "@" may be left out.
//
//   @s50          a text of 50 characters
//   @n8.2         a number in 8 characters, with 2 decimals and its thousands grouped
//   @n_8  @n08    without grouping; filled with blanks or with zeros
//   @n-8.2        admits a sign
//   @n_9`2        with a decimal comma; otherwise "." is the mark and "," groups
//   @d6  @d17     dd/mm/yyyy
//   @d14          mm/yyyy
//   @t1           hh:mm, from hundredths of a second
//   @p####-####p  digits in a pattern
//   ...b          blank when the value is 0
//
// The empty picture shows any value in its plain form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/values/ref.h"

namespace dialisis {

struct Picture {
  enum class Kind { Plain, Text, Number, Date, Month, Time, Pattern };

  Picture() = default;
  Picture(std::string_view notation);
  Picture(const char* notation) : Picture(std::string_view(notation)) {}

  Kind kind = Kind::Plain;
  // In characters, for every kind; 0 for Plain.
  int width = 0;
  int places = 0;
  bool grouped = false;
  bool zeroFilled = false;
  bool sign = false;
  bool decimalComma = false;
  bool blankWhenZero = false;
  std::string pattern;
};

// Without filling blanks. A number wider than its picture gives up its grouping and comes out
// whole; a text is cut at the picture's width; the empty date is always blank.
std::string format(const Value& value, const Picture& picture);
// The same filled with blanks to the picture's width: numbers to the right, texts to the left.
std::string formatPadded(const Value& value, const Picture& picture);
// What an entry offers for editing: no grouping, and no character of a text left out.
std::string formatForEditing(const Value& value, const Picture& picture);

// What a person typed, or nothing when it does not fit the picture. Blank is 0 or the empty date.
// A number takes "." or "," as its decimal mark and is refused rather than misread: "7.000" is
// refused wherever seven thousand would fit too. Only digits and sign count against the width.
// A date is day first, with or without separators, from 1801 to 2099; a year of two digits lies at
// most five years ahead. A month gives its first day.
std::optional<Value> parse(std::string_view typed, const Picture& picture);

}  // namespace dialisis
