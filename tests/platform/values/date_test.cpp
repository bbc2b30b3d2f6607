/*
 * Checks calendar arithmetic, the reading of ISO texts and the behaviour of the empty date.
 */
#include "platform/values/date.h"

#include <gtest/gtest.h>

namespace dialisis {
namespace {

TEST(Dates, DayNumbersFollowTheCalendar) {
  EXPECT_GT(Date(1, 1, 1801).number(), 0);
  EXPECT_EQ(Date(3, 3, 2024).weekday(), 0);
  // 2000 is a leap year, being divisible by 400; 1900 is not.
  EXPECT_EQ((Date(28, 2, 2000) + 1).iso(), "2000-02-29");
  EXPECT_EQ((Date(28, 2, 1900) + 1).iso(), "1900-03-01");
  // The loop ends because stepping past the last supported day gives a date that is not valid.
  for (Date date(1, 1, 1801); date.valid(); date = date + 13) {
    ASSERT_EQ(Date::fromIso(date.iso()), date);
  }
}

TEST(Dates, ImpossibleOnesAreNoDate) {
  // The first four name no real day and the fifth lies just before the earliest date; the rest are
  // badly written.
  for (const char* text : {"2023-02-29", "2024-04-31", "2024-13-01", "2024-00-10", "1800-12-31",
                           "2024-1-5", "2024/01/05", "2024-01-0x", "2024-01-05 "}) {
    EXPECT_FALSE(Date::fromIso(text)) << text;
  }
  // Cut to eight bits, 257 would become 1 and pass for the first of January.
  EXPECT_FALSE(Date::make(257, 257, 2024));
}

TEST(Dates, MonthsKeepToTheirLength) {
  const Date date(31, 1, 2024);
  EXPECT_EQ(date.plusMonths(1).iso(), "2024-02-29");
  EXPECT_EQ(date.plusMonths(-14).iso(), "2022-11-30");
  EXPECT_EQ(date.firstOfMonth().iso(), "2024-01-01");
  EXPECT_EQ(Date(3, 2, 2023).lastOfMonth().iso(), "2023-02-28");
}

TEST(Dates, TheEmptyDateStaysEmpty) {
  EXPECT_EQ(Date::fromIso(Date().iso()), Date());
  for (const Date date : {Date().firstOfMonth(), Date().lastOfMonth(), Date().plusMonths(1)}) {
    EXPECT_TRUE(date.empty());
  }
}

}  // namespace
}  // namespace dialisis
