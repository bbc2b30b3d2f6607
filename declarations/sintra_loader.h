#pragma once

#include <string>

#include "declarations/sintra_parser.h"
#include "frame/browse.h"
#include "platform/data/line_file.h"

namespace dialisis {

// Rebuilds the table that a browse lists from a SINTRA code list, in one transaction.
class SintraLoader {
 public:
  struct Knobs {
    LineFile& input;
    // Both in the table's buffer.
    int32_t& code;
    TextValue& name;
    // What an entry is, for messages: "CIUDAD".
    std::string subject;
  };

  SintraLoader(Browse& browse, Knobs knobs);

  // False, with the user told and the old table in place, when anything fails or the input has no
  // entries.
  [[nodiscard]] bool rebuild();

  // For the window to show.
  int32_t linesRead = 0;
  int32_t percentRead = 0;

 private:
  // Each of these is false after it has rolled back and told the user.
  bool replaceRecords();
  bool addLines();
  bool add(const SintraEntry& entry);

  Browse& browse_;
  KeyedFile& table_;
  const Knobs knobs_;
};

}  // namespace dialisis
