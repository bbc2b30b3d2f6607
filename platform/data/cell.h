// Values exactly as a file stores them. Other programs write the files too, so a cell may hold
// anything at all; what a field cannot hold is read as well as it can be and stays in the file.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/values/ref.h"

namespace dialisis {

struct Blob {
  std::string bytes;
  auto operator<=>(const Blob&) const = default;
};

using Cell = std::variant<std::monostate, int64_t, double, std::string, Blob>;

// A stored record: one cell for each field. Id 0 is no record.
struct Row {
  int64_t id = 0;
  std::vector<Cell> cells;
};

// In the file's own order: nothing, numbers, texts, blobs.
std::partial_ordering compare(const Cell& a, const Cell& b);

// Whether the field's value can be stored and read back the same.
bool storable(Ref field);
Cell cellOf(Ref field);
// What a field of this type would be stored as if it held `value`, without rounding or cutting.
Cell cellOf(const Value& value, Ref::Type type);

// A text that is not UTF-8 is read as Windows-1252, as older programs of the centres wrote it, so
// that whatever shows or sends it has letters; what the program writes back is UTF-8.
void load(const Cell& cell, Ref field);
// Whether the field is as loading the cell would leave it.
bool holds(Ref field, const Cell& cell);

// Why loading a cell that another program stored would change its value, in Spanish; empty when
// the field takes it as it is: of the field's type, a number that it holds exactly, within its
// width, a text in UTF-8 and a date of the calendar. Trailing blanks do not count. Looks at the
// field's type and width alone.
std::string misfit(const Cell& cell, Ref field);

}  // namespace dialisis
