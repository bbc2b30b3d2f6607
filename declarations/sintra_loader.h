#pragma once

#include <string>
#include <vector>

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

  // An entry whose code is too large is skipped, and the user told. False, with the user told and
  // the old table in place, when a read or a write fails or no entry can be added.
  [[nodiscard]] bool rebuild();

  // For the window to show.
  int32_t linesRead = 0;
  int32_t percentRead = 0;

 private:
  // Each of these is false after it has rolled back and told the user.
  bool replaceRecords();
  bool addLines();
  bool add(const SintraEntry& entry);

  std::string cannotAdd(const SintraEntry& entry, Code code) const;

  Browse& browse_;
  KeyedFile& table_;
  const Knobs knobs_;
  // The messages for the entries skipped so far.
  std::vector<std::string> refusals_;
  bool everyEntryRefused_ = false;
};

}  // namespace dialisis
