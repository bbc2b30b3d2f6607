/*
 * Does decimal arithmetic on 128-bit counts of units, 10^18 of them to one, so that decimal
 * fractions stay exact up to 18 places. Most operations work on the magnitude with the sign kept
 * apart and finish in fromMagnitude, which caps the size at kLargest. An overflow travels as
 * kOverflow and so ends as the largest value of its sign instead of wrapping round. Conversions to
 * and from double try a count of millionths first and go through text when that is not exact.
 */
#include "platform/values/decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/values/digits.h"
#include "platform/values/text.h"

namespace dialisis {
namespace {

__extension__ using Signed = __int128;
__extension__ using Magnitude = unsigned __int128;

constexpr int kPlaces = 18;
constexpr Magnitude kOverflow = ~Magnitude{0};

constexpr auto kPowersOfTen = [] {
  std::array<int64_t, kPlaces + 1> powers{1};
  for (int i = 1; i <= kPlaces; ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

// The units in one step of the last of `places` decimals.
int64_t stepOf(int places) { return kPowersOfTen[kPlaces - std::clamp(places, 0, kPlaces)]; }

Magnitude magnitudeOf(Signed units) { return units < 0 ? -units : units; }

// Adding half the divisor makes the division round to nearest: 25 by 10 is 30 / 10 = 3. On
// magnitudes, halves go away from zero.
Magnitude divideRounding(Magnitude dividend, uint64_t divisor) {
  return (dividend + divisor / 2) / divisor;
}

// a * b + c, sticking at kOverflow.
Magnitude multiplyAdd(Magnitude a, Magnitude b, Magnitude c) {
  Magnitude result;
  const bool overflow =
      __builtin_mul_overflow(a, b, &result) || __builtin_add_overflow(result, c, &result);
  return overflow ? kOverflow : result;
}

// std::to_string takes no 128-bit integer, so the digits come in groups of 18. Lower groups keep
// their leading zeros: 10^18 + 5 is "1" and then "000000000000000005".
std::string digitsOf(Magnitude magnitude) {
  constexpr uint64_t kChunk = kPowersOfTen[kPlaces];
  if (magnitude < kChunk) return std::to_string(static_cast<uint64_t>(magnitude));
  return digitsOf(magnitude / kChunk) + zeroFill(digitsOf(magnitude % kChunk), kPlaces);
}

// Nearly every value is a whole number of millionths with at most 15 digits. A double holds such a
// count exactly and tells it from its neighbours, so converting needs no detour through text.
constexpr int kShortPlaces = 6;
constexpr double kShortScale = 1e6;
constexpr double kShortLimit = 1e9;

}  // namespace

Number Number::fromMagnitude(Magnitude magnitude, bool negative) {
  const auto units = static_cast<Units>(std::min<Magnitude>(magnitude, kLargest));
  Number number;
  number.units_ = negative ? -units : units;
  return number;
}

// NaN fails every comparison here and, like a size below 1e-19, leaves the default value. Infinity
// becomes the largest value of its sign.
Number::Number(double real) {
  const double size = std::fabs(real);
  if (size < kShortLimit) {
    // The half rounds to the nearest millionth, and dividing back tells whether that was exact:
    // 0.1 passes as 100000, while a third gives 333333 and goes on to the text.
    const auto count = static_cast<int64_t>(real * kShortScale + std::copysign(0.5, real));
    if (count / kShortScale == real) {
      *this = fromScaled(count, kShortPlaces);
      return;
    }
  }
  if (size >= 1e20) {
    *this = fromMagnitude(kOverflow, real < 0);
  } else if (size >= 1e-19) {
    // The bounds on the size keep the fixed notation well within this buffer, and parse accepts
    // its form, so the result can be dereferenced.
    char text[64];
    const char* end = std::to_chars(text, std::end(text), real, std::chars_format::fixed).ptr;
    *this = *parse(std::string_view(text, end - text));
  }
}

Number Number::fromScaled(int64_t scaled, int places) {
  Number number;
  // Widened before the product, which can reach about 9.2e36.
  number.units_ = static_cast<Units>(scaled) * stepOf(places);
  return number;
}

// A point or a comma marks the decimals, and grouping is refused: in "1.234,5" the comma falls
// among the decimals.
std::optional<Number> Number::parse(std::string_view text) {
  text = trim(text);
  if (text.empty()) return Number();
  const bool negative = text.front() == '-';
  if (negative || text.front() == '+') text.remove_prefix(1);

  const size_t mark = text.find_first_of(".,");
  const std::string_view whole = text.substr(0, mark);
  const std::string_view decimals = mark == text.npos ? "" : text.substr(mark + 1);
  if (whole.empty() && decimals.empty()) return std::nullopt;
  if (!allDigits(whole) || !allDigits(decimals)) return std::nullopt;

  Magnitude units = 0;
  for (const char digit : whole) units = multiplyAdd(units, 10, digit - '0');
  const std::string_view kept = decimals.substr(0, kPlaces);
  for (const char digit : kept) units = multiplyAdd(units, 10, digit - '0');
  const bool roundUp = decimals.size() > kPlaces && decimals[kPlaces] >= '5';
  // The digits so far form one integer, scaled here by the decimals kept: "12.5" is 125 times
  // 10^17. The 19th decimal alone decides the rounding.
  return fromMagnitude(multiplyAdd(units, stepOf(kept.size()), roundUp), negative);
}

Number Number::rounded(int places) const {
  const int64_t step = stepOf(places);
  return fromMagnitude(divideRounding(magnitudeOf(units_), step) * step, units_ < 0);
}

Number Number::truncated() const {
  return fromMagnitude(magnitudeOf(units_) / kOne * kOne, units_ < 0);
}

int64_t Number::scaled(int places) const {
  const Magnitude steps = divideRounding(magnitudeOf(units_), stepOf(places));
  using Limits = std::numeric_limits<int64_t>;
  // A count too large for the type stops at the limit of its sign.
  if (steps > Limits::max()) return units_ < 0 ? Limits::min() : Limits::max();
  return units_ < 0 ? -static_cast<int64_t>(steps) : static_cast<int64_t>(steps);
}

double Number::toDouble() const {
  const int64_t count = scaled(kShortPlaces);
  double real = count / kShortScale;
  // The short way serves only when six places hold the whole value. 0.1234567 rounds to 123457
  // millionths, which differs, so it goes through text.
  if (std::fabs(real) < kShortLimit && fromScaled(count, kShortPlaces) == *this) return real;
  const std::string text = str();
  std::from_chars(text.data(), text.data() + text.size(), real);
  return real;
}

std::string Number::fixed(int places) const {
  places = std::clamp(places, 0, kPlaces);
  const Magnitude steps = divideRounding(magnitudeOf(units_), stepOf(places));
  // One digit more than the places leaves a zero before the point: 0.05 with 2 places is 5, then
  // "005", then "0.05".
  std::string text = zeroFill(digitsOf(steps), places + 1);
  if (places > 0) text.insert(text.size() - places, 1, '.');
  // A value that rounds to zero loses its sign: -0.001 with 2 places is "0.00".
  return units_ < 0 && steps != 0 ? '-' + text : text;
}

std::string Number::str() const {
  // Whole numbers leave here; erasing zeros below would leave them a bare point at the end.
  if (units_ % kOne == 0) return fixed(0);
  std::string text = fixed(kPlaces);
  text.erase(text.find_last_not_of('0') + 1);
  return text;
}

Number operator+(Number a, Number b) {
  Signed sum;
  // Only operands of the same sign can overflow, so the sign of `a` is that of the result.
  if (__builtin_add_overflow(a.units_, b.units_, &sum)) {
    return Number::fromMagnitude(kOverflow, a.units_ < 0);
  }
  // Negated as unsigned, since the lowest signed value has no positive counterpart.
  const auto bits = static_cast<Magnitude>(sum);
  return Number::fromMagnitude(sum < 0 ? -bits : bits, sum < 0);
}

Number operator-(Number a, Number b) { return a + -b; }

Number operator-(Number a) {
  a.units_ = -a.units_;
  return a;
}

Number operator*(Number a, Number b) {
  // By whole and decimal parts, since the product of the units needs 256 bits.
  constexpr uint64_t kOne = Number::kOne;
  const Magnitude x = magnitudeOf(a.units_), y = magnitudeOf(b.units_);
  // Only the product of the two decimal parts needs rounding. For 1.5 by 2.5 this is 0.5 * 2 +
  // 0.25 = 1.25, and the whole part adds 1 * 2.5 to make 3.75.
  const Magnitude ofDecimals = x % kOne * (y / kOne) + divideRounding(x % kOne * (y % kOne), kOne);
  return Number::fromMagnitude(multiplyAdd(x / kOne, y, ofDecimals),
                               (a.units_ < 0) != (b.units_ < 0));
}

Number operator/(Number a, Number b) {
  if (b.units_ == 0) return Number();
  Magnitude rest = magnitudeOf(a.units_), divisor = magnitudeOf(b.units_);
  // Ten times any remainder must fit; the digit given up lies far beyond the result's last.
  if (divisor > kOverflow / 10) {
    rest /= 10;
    divisor /= 10;
  }
  Magnitude quotient = 0;
  // Long division: the first turn gives the whole part and each later one a decimal. The last
  // remainder rounds the result, so 2 / 3 ends in 7.
  for (int place = 0; place <= kPlaces; ++place) {
    if (place > 0) rest *= 10;
    quotient = multiplyAdd(quotient, 10, rest / divisor);
    rest %= divisor;
  }
  return Number::fromMagnitude(multiplyAdd(quotient, 1, rest * 2 >= divisor),
                               (a.units_ < 0) != (b.units_ < 0));
}

bool operator==(Number a, Number b) { return a.units_ == b.units_; }

std::strong_ordering operator<=>(Number a, Number b) { return a.units_ <=> b.units_; }

bool DecimalValue::fits() const {
  // Both ends are excluded: 3 digits hold -999 to 999.
  return scaled_ < kPowersOfTen[digits_] && scaled_ > -kPowersOfTen[digits_];
}

bool DecimalValue::set(Number value) {
  // Tried on a copy, so a value that does not fit leaves this one unchanged.
  DecimalValue candidate = *this;
  candidate.assign(value);
  if (!candidate.fits()) return false;
  *this = candidate;
  return true;
}

}  // namespace dialisis
