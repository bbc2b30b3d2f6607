/*
 * Converts calendar dates to day numbers and back, and reads the local clock. Separate parts
 * become a date through Date::make, which refuses what the calendar lacks, and partsOf takes a
 * number apart again for the accessors and the month arithmetic. The clock can be stopped for the
 * whole process: while stoppedDate is not empty, today() and now() return the stored values.
 */
#include "platform/values/date.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include "platform/system/os.h"
#include "platform/values/digits.h"

namespace dialisis {
namespace {

namespace chrono = std::chrono;

constexpr int kFirstYear = 1801;
constexpr int kLastYear = 9999;
// The last Sunday before the first date.
constexpr chrono::sys_days kDayZero = chrono::year(1800) / 12 / 28;

constexpr int32_t numberOf(chrono::year_month_day date) {
  return static_cast<int32_t>((chrono::sys_days(date) - kDayZero).count());
}

// 1 January 1801 is 4 days after day zero, so the first number is 4, a Thursday.
constexpr int32_t kFirstNumber = numberOf(chrono::year(kFirstYear) / 1 / 1);
constexpr int32_t kLastNumber = numberOf(chrono::year(kLastYear) / 12 / 31);

struct Parts {
  int day = 0, month = 0, year = 0;
};

// A number outside the calendar gives its nearer end, so that it still sorts where it belongs.
Parts partsOf(int32_t number) {
  if (number <= 0) return {};
  const chrono::year_month_day date =
      kDayZero + chrono::days(std::clamp(number, kFirstNumber, kLastNumber));
  return {static_cast<int>(unsigned{date.day()}), static_cast<int>(unsigned{date.month()}),
          int{date.year()}};
}

void writeTwoDigits(char* place, int number) {
  place[0] = static_cast<char>('0' + number / 10);
  place[1] = static_cast<char>('0' + number % 10);
}

std::atomic<Date> stoppedDate;
std::atomic<Time> stoppedTime;

}  // namespace

Date::Date(int day, int month, int year) : Date(make(day, month, year).value_or(Date())) {}

// A month that does not exist has 0 days, so the test of the day refuses it too.
std::optional<Date> Date::make(int day, int month, int year) {
  if (year < kFirstYear || year > kLastYear || day < 1 || day > daysInMonth(month, year)) {
    return std::nullopt;
  }
  return Date(numberOf(chrono::year(year) / month / day));
}

std::optional<Date> Date::fromIso(std::string_view text) {
  if (text.empty()) return Date();
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  return make(digitsValue(text.substr(8, 2)), digitsValue(text.substr(5, 2)),
              digitsValue(text.substr(0, 4)));
}

std::string Date::iso() const {
  const auto [day, month, year] = partsOf(number_);
  if (year == 0) return {};
  // Only the eight letters are overwritten; the dashes stay. 1987 is written as 19 and 87.
  std::string text = "YYYY-MM-DD";
  writeTwoDigits(&text[0], year / 100);
  writeTwoDigits(&text[2], year % 100);
  writeTwoDigits(&text[5], month);
  writeTwoDigits(&text[8], day);
  return text;
}

bool Date::valid() const { return empty() || (number_ >= kFirstNumber && number_ <= kLastNumber); }

int Date::day() const { return partsOf(number_).day; }
int Date::month() const { return partsOf(number_).month; }
int Date::year() const { return partsOf(number_).year; }

// The empty date has all parts 0, which the constructor turns back into the empty date.
Date Date::firstOfMonth() const {
  const Parts parts = partsOf(number_);
  return Date(1, parts.month, parts.year);
}

Date Date::lastOfMonth() const {
  const Parts parts = partsOf(number_);
  return Date(daysInMonth(parts.month, parts.year), parts.month, parts.year);
}

Date Date::plusMonths(int months) const {
  const Parts parts = partsOf(number_);
  if (parts.year == 0) return Date();
  // Months are counted from year 0 with January as 0, so a step carries into the year. 31 January
  // 2023 plus 1 gives 24277, which is February 2023, and the day drops to 28. A year outside the
  // calendar gives the empty date.
  const int count = parts.year * 12 + parts.month - 1 + months;
  const int month = count % 12 + 1, year = count / 12;
  return Date(std::min(parts.day, daysInMonth(month, year)), month, year);
}

int daysInMonth(int month, int year) {
  if (month < 1 || month > 12) return 0;
  return static_cast<int>(unsigned{(chrono::year(year) / month / chrono::last).day()});
}

Date today() {
  if (const Date stopped = stoppedDate; !stopped.empty()) return stopped;
  const std::tm local = os::localTime(std::time(nullptr));
  return Date(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
}

Time now() {
  if (!stoppedDate.load().empty()) return stoppedTime;
  // Seconds and hundredths come from one reading; two could fall on either side of a new second.
  const auto instant = chrono::system_clock::now();
  const std::tm local = os::localTime(chrono::system_clock::to_time_t(instant));
  const int seconds = (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec;
  const auto hundredths = instant.time_since_epoch() / chrono::milliseconds(10) % 100;
  return {seconds * 100 + static_cast<int32_t>(hundredths)};
}

void setClock(Date date, Time time) {
  // The time goes first because now() tests the date first: a thread that sees the new date also
  // finds its time.
  stoppedTime = time;
  stoppedDate = date;
}

}  // namespace dialisis
