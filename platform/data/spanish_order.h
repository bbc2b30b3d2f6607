// How texts compare in keys and filters: trailing blanks, case and accents ignored, Ñ after N.
#pragma once

#include <string>
#include <string_view>

namespace dialisis {

// Two texts compare as their sort keys do, byte by byte.
std::string sortKey(std::string_view text);

// The same in SQL that any SQLite can run: sortKeySql(capitalsSql(column)). It takes two steps,
// each a column of its own, because the parser accepts only some thirty nested calls.
std::string capitalsSql(const std::string& column);
std::string sortKeySql(const std::string& capitalsColumn);

}  // namespace dialisis
