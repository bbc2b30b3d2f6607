/*
 * Checks decimal arithmetic, its limits, the reading of texts and the passage to and from double.
 * Number carries the calculations, while Decimal is a field of fixed width that can tell whether
 * its value fits. Results are mostly compared as text, so that a stray last digit shows.
 */
#include "platform/values/decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace dialisis {
namespace {

Number number(std::string_view text) { return Number::parse(text).value(); }

TEST(Numbers, AreExactAndRoundHalfAwayFromZero) {
  // The double 1.005 lies slightly below its name, yet rounds to 1.01, because it is taken by its
  // shortest decimal form. The same rule keeps the error that 0.1 + 0.2 already has as a double.
  // Division by zero and NaN both give 0.
  const std::pair<Number, const char*> cases[] = {
      {Number(0.1) + 0.2, "0.3"},
      {Number(1.005).rounded(2), "1.01"},
      {Number(-2.5).rounded(0), "-3"},
      {Number(-0.004).rounded(2), "0"},
      {Number(-2.9).truncated(), "-2"},
      {Number(0.1 + 0.2), "0.30000000000000004"},
      {Number(std::nan("")), "0"},
      {Number(-2) / 3, "-0.666666666666666667"},
      {Number(5) / 0, "0"},
      {number("99999999999999999998") / number("49999999999999999999"), "2"},
      {number("123456789.25") * number("-987654321,5"), "-121932631421277243.875"},
      {number(" +,5 ") - number("2."), "-1.5"},
  };
  for (const auto& [result, expected] : cases) EXPECT_EQ(result.str(), expected);
}

TEST(Numbers, StickAtTheEndOfTheirRange) {
  const Number largest = number("99999999999999999999.999999999999999999");
  for (const Number beyond : {largest + largest, largest * largest, largest / 1e-18, Number(1e300),
                              Number(INFINITY), number(std::string(60, '9'))}) {
    EXPECT_EQ(beyond, largest);
    // A value that ran over stays recognisable: it equals the largest number but fits no field.
    EXPECT_FALSE(Decimal<18>(beyond).fits());
    EXPECT_FALSE(Decimal<18>(-beyond).fits());
  }
}

TEST(Numbers, OtherTextsAreNoNumber) {
  // Point and comma both mark decimals, so "1,2.3" has two marks and is refused.
  for (const char* text : {"-", ".", "1.2.3", "1,2.3", "1 2", "1e3", "--1", "1-", "12a"}) {
    EXPECT_FALSE(Number::parse(text)) << text;
  }
}

TEST(Numbers, FifteenDigitsSurviveADouble) {
  // Seeded by default, so each run tries the same numbers.
  std::mt19937_64 random;
  for (int i = 0; i < 20'000; ++i) {
    // At most fifteen digits, the number that a double is sure to keep. The shift varies the
    // magnitude, and as 45, 11 and 2 share no factor, shifts, scales and signs meet in all
    // combinations.
    const int64_t scaled = (random() % 1'000'000'000'000'000) >> (i % 45);
    const Number exact = Number::fromScaled(i % 2 ? scaled : -scaled, i % 11);
    ASSERT_EQ(exact.toDouble(), std::stod(exact.str()));
    ASSERT_EQ(Number(exact.toDouble()).str(), exact.str());
  }
}

TEST(Decimals, NeverCutAValue) {
  Decimal<4, 2> field;
  // Rounding comes before the check: -99.994 becomes -99.99 and fits, while 99.995 becomes 100.00,
  // needs a fifth digit and leaves the field unchanged.
  EXPECT_TRUE(field.set(-99.994));
  EXPECT_FALSE(field.set(99.995));
  EXPECT_EQ(field.str(), "-99.99");
  // Assignment, unlike set(), takes the value even when it is too wide, and fits() reports it.
  field = 123.456;
  EXPECT_EQ(field.str(), "123.46");
  EXPECT_FALSE(field.fits());
}

}  // namespace
}  // namespace dialisis
