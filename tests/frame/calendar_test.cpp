/*
 * Checks the calendar window: openOn runs CALENDARIO from a start date, and chosen gets the answer
 * only once the window closes.
 */
#include "frame/calendar.h"

#include "tests/support/station.h"

namespace dialisis {
namespace {

class Calendar : public Station {
 protected:
  Operator& openOn(Date start) {
    return user.open([=, this] { chosen = CALENDARIO(start); });
  }
  Date chosen;
};

TEST_F(Calendar, GivesTheDayClickedOrElseTheDateThatItOpenedOn) {
  // A null date opens on the station's own, 15/03/2024.
  EXPECT_EQ(openOn({}).title(), "March 2024");
  user.key(KeyCode::Right).key(KeyCode::Escape);
  EXPECT_EQ(chosen, Date(15, 3, 2024));

  openOn(Date(31, 1, 2023)).press("Feb");
  EXPECT_FALSE(user.canUse("29"));
  user.press("2024").press("29");
  EXPECT_EQ(chosen, Date(29, 2, 2024));

  // A month of 31 days that starts on a Saturday fills the last cell.
  openOn(Date(1, 3, 2025)).press("31");
  EXPECT_EQ(chosen, Date(31, 3, 2025));
}

TEST_F(Calendar, StaysWithinItsYears) {
  // Going back a month from January wraps inside the year, to December 1801 and not 1800.
  openOn(Date(1, 1, 1801)).key(KeyCode::Up).dismiss("dates before the year 1801");
  EXPECT_EQ(user.title(), "December 1801");
  user.key(KeyCode::RightClick);
  openOn(Date(1, 12, 2099)).key(KeyCode::Down).dismiss("dates after the year 2099");
  EXPECT_EQ(user.title(), "January 2099");
}

}  // namespace
}  // namespace dialisis
