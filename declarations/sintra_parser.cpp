#include "declarations/sintra_parser.h"

#include <utility>

namespace dialisis {

std::vector<SintraEntry> SintraParser::parse(std::string_view line) {
  std::vector<SintraEntry> entries;
  SintraEntry entry;
  bool inName = false;
  bool blankPending = false;
  for (const char c : line) {
    if (c >= '0' && c <= '9') digits_ += c;
    if (c == '|') {
      entry.code = digits_;
      inName = true;
    } else if (c == ';') {
      entries.push_back(std::exchange(entry, {}));
      digits_.clear();
      inName = blankPending = false;
    } else if (inName && c == ' ') {
      blankPending = true;
    } else if (inName) {
      if (std::exchange(blankPending, false)) entry.name += ' ';
      entry.name += c;
    }
  }
  return entries;
}

}  // namespace dialisis
