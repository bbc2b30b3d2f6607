/*
 * Builds the bands that stand at the head and the foot of a report's pages, so that the reports
 * using them look alike.
 */
#include "platform/printing/letterhead.h"

namespace dialisis {

// Taken by value, since bold() and size() change the name and the title in place.
Band pageHeading(Letterhead letterhead) {
  Band band;
  if (!letterhead.name.content().spans.empty()) band.line(letterhead.name.bold().size(16));
  for (const std::string& line : letterhead.lines) {
    if (!trim(line).empty()) band.line(Printed(line).size(9));
  }
  band.space(1).line(letterhead.title.bold().size(12));
  if (!letterhead.details.empty()) band.row(letterhead.details);
  if (letterhead.ruled) band.rule();
  return band.space(1);
}

Band pageFooter(const Printed& left, Printed right) { return Band(8).row({left, right.right()}); }

Band ruledPageFooter(const Printed& left, Printed right) {
  return Band(8).rule().row({left, right.right()});
}

}  // namespace dialisis
