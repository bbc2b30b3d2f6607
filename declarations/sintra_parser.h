#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dialisis {

struct SintraEntry {
  // Its digits, however many; empty for 0.
  std::string code;
  std::string name;
};

// Cuts the lines of a SINTRA code list, in their order, into entries "code|name;".
//
// Every ";" ends an entry, even one without a bar, which has no code and no name. In a name each
// run of blanks becomes one, and those at its end are dropped. An entry that a line leaves open is
// lost, except for its digits, which begin the next code.
class SintraParser {
 public:
  std::vector<SintraEntry> parse(std::string_view line);

 private:
  // All those met since the last ";".
  std::string digits_;
};

}  // namespace dialisis
