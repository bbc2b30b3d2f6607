/*
 * Checks that a Ref converts values into variables of different types, and how Values compare.
 */
#include "platform/values/ref.h"

#include <gtest/gtest.h>

#include <vector>

namespace dialisis {
namespace {

TEST(Refs, ConvertWhatFitsAndKeepTheirValueOtherwise) {
  uint8_t byte = 0;
  int16_t small = 0;
  int32_t whole = 0;
  double real = 0;
  Decimal<5, 2> decimal;
  Date date;
  Text<4> text;
  // Refused values sit just past the edge: 254.5 rounds to 255 and fits a byte, but 255.5 rounds
  // to 256. "Ñandú" has five characters for a text of four.
  const struct {
    Ref variable;
    Value accepted;
    const char* stored;
    std::vector<Value> refused;
  } cases[] = {
      {byte, 254.5, "255", {255.5, -1, "x"}},
      {small, "-32768", "-32768", {32768}},
      {whole, " 12 ", "12", {int64_t{1} << 31, "12 a"}},
      {real, "11,2", "11.2", {"once"}},
      {decimal, 1.005, "1.01", {1000, "1.2.3"}},
      {date, "5/3/2024", "05/03/2024", {"30/2/2024", -1, 99'999'999}},
      {text, 12.5, "12.5", {"Ñandú", 12345}},
  };
  for (const auto& [variable, accepted, stored, refused] : cases) {
    EXPECT_TRUE(variable.set(accepted)) << stored;
    // These attempts come before the copy is taken, so the final comparison also proves that a
    // refusal changes nothing.
    for (const Value& value : refused) EXPECT_FALSE(variable.set(value)) << value.str();
    const Value copy = variable;
    variable.clear();
    EXPECT_TRUE(variable.empty()) << stored;
    variable.restore(copy);
    EXPECT_EQ(variable.get().str(), stored);
  }
}

TEST(Values, CompareByWhatTheyMean) {
  EXPECT_EQ(Value(11.2), Value(Decimal<5, 2>(11.2)));
  EXPECT_EQ(Value("Peña  "), Value("Peña"));
  // Two texts are compared as texts, even when both read as numbers.
  EXPECT_NE(Value("01"), Value("1"));
  EXPECT_NE(Value("x"), Value(0));
}

}  // namespace
}  // namespace dialisis
