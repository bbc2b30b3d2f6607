#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dialisis {

// A day number. 0 is the empty date; every date from 1801 to 9999 is positive, and its number
// modulo 7 is its weekday.
class Date {
 public:
  constexpr Date() = default;
  constexpr explicit Date(int32_t number) : number_(number) {}
  // For dates known to exist; an impossible one gives the empty date.
  Date(int day, int month, int year);
  // For outside input: an impossible date is no date.
  static std::optional<Date> make(int day, int month, int year);
  // "YYYY-MM-DD", or the empty text for the empty date.
  static std::optional<Date> fromIso(std::string_view text);
  std::string iso() const;

  int32_t number() const { return number_; }
  bool empty() const { return number_ == 0; }
  // False for a number that arithmetic has taken outside the calendar; the empty date is valid.
  bool valid() const;
  // All 0 for the empty date.
  int day() const;
  int month() const;
  int year() const;
  // 0 is Sunday.
  int weekday() const { return number_ % 7; }

  // These three leave the empty date empty.
  Date firstOfMonth() const;
  Date lastOfMonth() const;
  // The same day of another month, or that month's last when it is shorter.
  Date plusMonths(int months) const;

  Date operator+(int days) const { return Date(number_ + days); }
  Date operator-(int days) const { return Date(number_ - days); }
  int operator-(Date other) const { return number_ - other.number_; }
  auto operator<=>(const Date&) const = default;

 private:
  int32_t number_ = 0;
};

// 0 for a month that does not exist.
int daysInMonth(int month, int year);

// Hundredths of a second since midnight.
struct Time {
  int32_t hundredths = 0;
};

// The station's local date and time.
Date today();
Time now();
// Stops the clock there, for tests; the empty date lets it run again.
void setClock(Date date, Time time = {});

}  // namespace dialisis
