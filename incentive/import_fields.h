// What the two layouts of results files have in common. Both read a line into PAM5.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/line_file.h"
#include "platform/values/ref.h"

namespace dialisis {

// The message for the first thing wrong with a line; nothing when it is sound.
using Fault = std::optional<std::string>;

struct ImportLine {
  // Without trailing blanks.
  std::string_view text;
  // From 1.
  int64_t number = 0;
};
using LineStep = std::function<Fault(const ImportLine&)>;

// Takes `step` with each line of an open work copy, until it finds a fault or a read fails. A read
// fault names `chosen`, the user's file that was copied: the work copy is not theirs.
Fault firstFault(LineFile& copy, std::string_view chosen, const LineStep& step);

struct ImportField {
  enum Form {
    // With a point as its decimal mark; rounded to the decimals of its variable.
    Measure,
    Whole,
    // Only its first character counts.
    Sign,
    // MMYYYY, for the month's first day.
    Month,
    // DDMMYYYY.
    Day,
  };

  const char* label;
  Ref variable;
  Form form = Measure;

  // Stores the text, whose last `impliedPlaces` characters are decimals. A blank one is 0, and a
  // date of zeros is empty. Gives why it cannot, to be completed by refusal().
  Fault read(std::string_view text, int impliedPlaces = 0) const;
  // `place` tells where in the line it stands: "campo 6".
  std::string refusal(int64_t lineNumber, const std::string& place, const std::string& why) const;
};

bool isSerologyResult(Ref serology);

// Copies into PAM5 the name of the patient whom it identifies, with a blank letter. `missing` is
// the fault when there is no such patient. Needs `Pacientes`.
Fault takePatientName(std::string_view missing);

// After a failed read of that file.
std::string readFault(const File& file);
std::string readFault(std::string_view name);

}  // namespace dialisis
