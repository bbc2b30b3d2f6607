#pragma once

#include <string>
#include <vector>

#include "platform/data/layout.h"
#include "platform/data/view.h"

namespace dialisis {

// A filter as SQL, with the values that its names had when it was compiled.
struct Condition {
  // A field that has one value in every record that passes.
  struct Pin {
    size_t field;
    size_t parameter;
  };

  const Pin* pinOf(size_t field) const;

  // Empty when every record passes. It is written so that SQLite seeks no index by it; which index
  // serves is decided from the pins.
  std::string sql;
  // For ?1, ?2 and so on.
  std::vector<Cell> parameters;
  std::vector<Pin> pins;
};

// "?1" for the first.
std::string parameterSql(size_t parameter);

// InvalidFilter leaves `condition` as it was.
Code compile(const Filter& filter, const KeyedFile& file, Condition& condition);

}  // namespace dialisis
