// Exact decimal numbers. Every rounding is half away from zero.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dialisis {

// The result of decimal arithmetic: 20 whole digits and 18 decimals. A result beyond that range
// sticks at the range's end, and so fits no field.
class Number {
 public:
  Number() = default;
  template <std::integral Whole>
  Number(Whole whole) : units_(static_cast<Units>(whole) * kOne) {}
  // The shortest decimal that reads back as `real`, so 11.2 is exactly 11.2. Not a number gives 0.
  Number(double real);
  // 1120 with 2 places is 11.2.
  static Number fromScaled(int64_t scaled, int places);
  // An optional sign, digits and at most one "." or ","; blanks around it are ignored. A blank
  // text is 0; anything else is no number.
  static std::optional<Number> parse(std::string_view text);

  Number rounded(int places) const;
  Number truncated() const;
  // Rounded to `places`, without the point; sticks at the ends of the 64-bit range.
  int64_t scaled(int places) const;
  int64_t toInteger() const { return scaled(0); }
  double toDouble() const;
  // The plain form used in messages: no grouping, "." as its mark, no trailing zeros.
  std::string str() const;
  // The same with exactly `places` decimals.
  std::string fixed(int places) const;

  friend Number operator+(Number a, Number b);
  friend Number operator-(Number a, Number b);
  friend Number operator-(Number a);
  friend Number operator*(Number a, Number b);
  // Dividing by 0 gives 0.
  friend Number operator/(Number a, Number b);
  friend bool operator==(Number a, Number b);
  friend std::strong_ordering operator<=>(Number a, Number b);

 private:
  __extension__ using Units = __int128;
  static constexpr Units kOne = 1'000'000'000'000'000'000;
  static constexpr Units kLargest = kOne * kOne * 100 - 1;
  __extension__ static Number fromMagnitude(unsigned __int128 magnitude, bool negative);

  Units units_ = 0;
};

// Declared again so that they are also found for fields, which convert to Number.
Number operator+(Number a, Number b);
Number operator-(Number a, Number b);
Number operator-(Number a);
Number operator*(Number a, Number b);
Number operator/(Number a, Number b);
bool operator==(Number a, Number b);
std::strong_ordering operator<=>(Number a, Number b);

// What every Decimal<Digits, Places> has in common.
class DecimalValue {
 public:
  int digits() const { return digits_; }
  int places() const { return places_; }
  // The value without its point: 1120 for 11.20.
  int64_t scaled() const { return scaled_; }
  void setScaled(int64_t scaled) { scaled_ = scaled; }

  operator Number() const { return Number::fromScaled(scaled_, places_); }
  int64_t toInteger() const { return Number(*this).toInteger(); }
  double toDouble() const { return Number(*this).toDouble(); }
  std::string str() const { return Number(*this).str(); }

  // Rounds to places() and never cuts: a value with too many digits stays as it is, fits() is then
  // false, and a file refuses the record.
  void assign(Number value) { scaled_ = value.scaled(places_); }
  bool fits() const;
  // Refuses a value with too many digits, and then keeps its own.
  [[nodiscard]] bool set(Number value);

 protected:
  DecimalValue(uint8_t digits, uint8_t places) : digits_(digits), places_(places) {}

 private:
  int64_t scaled_ = 0;
  uint8_t digits_;
  uint8_t places_;
};

// A field of `Digits` digits in all, `Places` of them decimals.
template <int Digits, int Places = 0>
class Decimal : public DecimalValue {
 public:
  static_assert(Places <= Digits && Digits <= 18);
  Decimal() : DecimalValue(Digits, Places) {}
  explicit Decimal(Number value) : Decimal() { assign(value); }
  Decimal& operator=(Number value) {
    assign(value);
    return *this;
  }
};

}  // namespace dialisis
