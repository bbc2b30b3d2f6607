/*
 * Shows one month at a time as a grid of day buttons and returns the date picked. month_ and year_
 * say which month is on view: show() sets them and rewrites the captions, and moveTo() brings them
 * into range before calling it. Only choose() changes result_, so leaving in another way returns
 * the starting date.
 */
#include "frame/calendar.h"

#include <algorithm>

#include "platform/windows/message.h"
#include "platform/windows/window.h"

namespace dialisis {
namespace {

constexpr int kFirstYear = 1801;
constexpr int kLastYear = 2099;
// A month of 31 days that starts on a Saturday needs them all.
constexpr int kCells = 37;
constexpr const char* kWeekdays[] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
constexpr const char* kMonths[] = {"January ",   "February ", "March ",    "April ",
                                   "May ",       "June ",     "July ",     "August ",
                                   "September ", "October ",  "November ", "December "};
// The first two stand above the year and the last two below it, so the left column goes back and
// the right one forward.
constexpr int kYearSteps[] = {-2, +1, -1, +2};

class Calendar {
 public:
  // markedDay_ keeps the day of the starting date while the user pages through other months.
  explicit Calendar(Date start) : result_(start), markedDay_(start.day()) {}

  Date run() {
    const Control content = row({dayGrid(), separator(), column({monthButtons(), yearButtons()})});
    window_.takesClicks = true;
    window_.onKey = [this](const Input& input) { return handleKey(input.key); };
    window_.onOpen = [this] { show(result_.month(), result_.year()); };
    window_.run(content);
    return result_;
  }

 private:
  Control dayGrid() {
    std::vector<Controls> rows(1);
    for (const char* weekday : kWeekdays) rows[0].push_back(heading(weekday).align(Align::Centre));
    for (int cell = 0; cell < kCells; ++cell) {
      // Starts a new row every seven cells, below the weekday names. The 37 cells make six rows,
      // the last with two.
      if (cell % 7 == 0) rows.emplace_back();
      // The buttons are made once and serve every month: the lambda keeps the cell and works out
      // its day when pressed.
      cells_.push_back(button("", [=, this] { choose(dayIn(cell)); }).width(2));
      rows.back().push_back(cells_.back().enabledWhen([=, this] { return dayIn(cell) != 0; }));
    }
    return grid(rows);
  }

  Control monthButtons() {
    std::vector<Controls> rows(6);
    for (int month = 1; month <= 12; ++month) {
      // Two months to a row: May, month 5, goes to row 2 counted from 0.
      rows[(month - 1) / 2].push_back(
          button(std::string(kMonths[month - 1], 3), [=, this] { moveTo(month, year_); }).width(4));
    }
    return column({heading("Month").align(Align::Centre), grid(rows)});
  }

  Control yearButtons() {
    for (int step : kYearSteps) {
      years_.push_back(button("", [=, this] { moveTo(month_, year_ + step); }).width(4));
    }
    return column({row({years_[0], years_[1]}), yearShown_, row({years_[2], years_[3]})});
  }

  // 0 for a blank cell.
  int dayIn(int cell) const {
    // If the 1st falls on a Wednesday, weekday 3, cell 3 gives day 1 and cell 2 gives 0. In a
    // month of 31 days cell 33 is the 31st, and cell 34 gives 32, which is turned into 0.
    const int day = cell - Date(1, month_, year_).weekday() + 1;
    return day >= 1 && day <= daysInMonth(month_, year_) ? day : 0;
  }

  void show(int month, int year) {
    month_ = month;
    year_ = year;
    window_.title = kMonths[month - 1] + std::to_string(year);
    for (int cell = 0; cell < kCells; ++cell) {
      const int day = dayIn(cell);
      cells_[cell].caption(day ? std::to_string(day) : "");
      // The mark needs the very day, but the focus falls back to the last day of a shorter month:
      // from the 31st, a February of 28 days has no mark and the focus on 28.
      cells_[cell].style(day == markedDay_ ? Style::Marked : Style::Flat);
      if (day == std::min(markedDay_, daysInMonth(month, year))) cells_[cell].focus();
    }
    yearShown_.caption(std::to_string(year));
    for (size_t i = 0; i < years_.size(); ++i)
      years_[i].caption(std::to_string(year + kYearSteps[i]));
  }

  // The month may be 0 or 13.
  void moveTo(int month, int year) {
    // Carries into the year: month 13 of 2024 becomes 2025 and month 0 becomes 2023. The month
    // itself is wrapped in the call of show(), where 13 gives 1 and 0 gives 12.
    year += month > 12 ? 1 : month < 1 ? -1 : 0;
    if (year < kFirstYear || year > kLastYear) {
      message(
          {.text = std::string("You cannot use the calendar for|") +
                   (year < kFirstYear ? "dates before the year 1801" : "dates after the year 2099"),
           .title = "Date Out Of Range",
           .icon = MessageIcon::Information});
    }
    // Out of range, the year is held at the limit but the wrapped month is kept: one step back
    // from January 1801 shows December 1801.
    show((month + 11) % 12 + 1, std::clamp(year, kFirstYear, kLastYear));
  }

  void choose(int day) {
    result_ = Date(day, month_, year_);
    window_.leave();
  }

  bool handleKey(KeyCode key) {
    switch (key) {
      case KeyCode::Up:
      case KeyCode::Left: moveTo(month_ - 1, year_); break;
      case KeyCode::Down:
      case KeyCode::Right: moveTo(month_ + 1, year_); break;
      case KeyCode::PageUp: moveTo(month_, year_ - 1); break;
      case KeyCode::PageDown: moveTo(month_, year_ + 1); break;
      case KeyCode::RightClick: window_.leave(); break;
      // Keys not handled here are reported as such, so that they are not swallowed.
      default: return false;
    }
    return true;
  }

  // Must stay above month_ and year_, whose initialisers read it.
  Date result_;
  const int markedDay_;
  int month_ = result_.month();
  int year_ = result_.year();
  Controls cells_;
  Controls years_;
  Control yearShown_ = heading("").align(Align::Centre);
  Window window_{""};
};

}  // namespace

// An empty start is replaced by today, so leaving without a choice then returns today and not an
// empty date.
Date CALENDARIO(Date start) { return Calendar(start.empty() ? today() : start).run(); }

}  // namespace dialisis
