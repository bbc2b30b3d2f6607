#include "declarations/sintra_parser.h"

#include <utility>

namespace dialisis {

std::vector<SintraEntry> SintraParser::parse(std::string_view line) {
  std::vector<SintraEntry> entries;
  SintraEntry entry;
  // The code is the digits met up to the last bar, which are always the first ones of digits_. It
  // is cut only at the ";", so that a line of bars without one takes no longer than its length.
  constexpr size_t kNoBar = std::string::npos;
  size_t codeLength = kNoBar;
  bool blankPending = false;
  for (const char c : line) {
    if (c >= '0' && c <= '9') digits_ += c;
    if (c == '|') {
      codeLength = digits_.size();
    } else if (c == ';') {
      if (codeLength != kNoBar) entry.code = digits_.substr(0, codeLength);
      entries.push_back(std::exchange(entry, {}));
      digits_.clear();
      codeLength = kNoBar;
      blankPending = false;
    } else if (codeLength != kNoBar && c == ' ') {
      blankPending = true;
    } else if (codeLength != kNoBar) {
      if (std::exchange(blankPending, false)) entry.name += ' ';
      entry.name += c;
    }
  }
  return entries;
}

}  // namespace dialisis
