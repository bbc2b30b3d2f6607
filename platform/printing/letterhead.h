// The look that the head and the foot of every report's pages have in common.
#pragma once

#include <string>
#include <vector>

#include "platform/printing/band.h"

namespace dialisis {

struct Letterhead {
  // In large letters: the centre, as a rule.
  Printed name;
  // Small, under the name, such as its address. Blank ones are left out.
  std::vector<std::string> lines;
  Printed title;
  // In a row under the title, such as the period and the insurer.
  std::vector<Printed> details;
  // Under it all; a table heading that is ruled of its own may stand there instead.
  bool ruled = true;
};

// Ends with a rule, unless it is not `ruled`. A table's heading may be added to it.
Band pageHeading(Letterhead letterhead);
// In small letters, with nothing above it.
Band pageFooter(const Printed& left, Printed right = {});
// The same under a rule, for a report whose design draws one.
Band ruledPageFooter(const Printed& left, Printed right = {});

}  // namespace dialisis
