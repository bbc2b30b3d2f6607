/*
 * Makes the key by which texts compare, once in C++ and once as SQL. sortKey() walks the bytes of
 * a text in memory, while capitalsSql() and sortKeySql() nest replace() calls around a column.
 * Both ways draw on kLetters, so a letter added there changes the two alike.
 */
#include "platform/data/spanish_order.h"

#include <algorithm>

#include "platform/values/text.h"

namespace dialisis {
namespace {

struct Letter {
  std::string_view small, capital, sortsAs;
};

// "NÑ" follows every text in which a plain N stands at the same place.
constexpr Letter kLetters[] = {
    {"á", "Á", "A"}, {"à", "À", "A"}, {"â", "Â", "A"}, {"ä", "Ä", "A"},  {"ã", "Ã", "A"},
    {"é", "É", "E"}, {"è", "È", "E"}, {"ê", "Ê", "E"}, {"ë", "Ë", "E"},  {"ç", "Ç", "C"},
    {"í", "Í", "I"}, {"ì", "Ì", "I"}, {"î", "Î", "I"}, {"ï", "Ï", "I"},  {"ó", "Ó", "O"},
    {"ò", "Ò", "O"}, {"ô", "Ô", "O"}, {"ö", "Ö", "O"}, {"õ", "Õ", "O"},  {"ú", "Ú", "U"},
    {"ù", "Ù", "U"}, {"û", "Û", "U"}, {"ü", "Ü", "U"}, {"ñ", "Ñ", "NÑ"},
};

// In UTF-8 all of them are this byte and one more.
constexpr char kLeadByte = '\xC3';

// `text` must not be empty, since front() reads its first byte.
const Letter* letterAt(std::string_view text) {
  if (text.front() != kLeadByte) return nullptr;
  const auto* found = std::ranges::find_if(kLetters, [&](const Letter& letter) {
    return text.starts_with(letter.small) || text.starts_with(letter.capital);
  });
  return found == std::end(kLetters) ? nullptr : found;
}

// Nests one replace() per letter, 24 in all, the first innermost. The letters go between quotes
// unescaped, so the table can hold no apostrophe.
std::string replacing(std::string sql, std::string_view Letter::*from,
                      std::string_view Letter::*to) {
  for (const Letter& letter : kLetters) {
    sql = "replace(" + sql + ",'" + std::string(letter.*from) + "','" + std::string(letter.*to) +
          "')";
  }
  return sql;
}

}  // namespace

std::string sortKey(std::string_view text) {
  std::string key;
  for (text = clip(text); !text.empty();) {
    const Letter* letter = letterAt(text);
    if (letter) {
      // "peña" gives "PENÑA", which follows "PENZA" because the first byte of Ñ, 0xC3, is above
      // every ASCII letter.
      key += letter->sortsAs;
    } else {
      const char byte = text.front();
      key += byte >= 'a' && byte <= 'z' ? static_cast<char>(byte - 'a' + 'A') : byte;
    }
    // Both cases of a letter take two bytes, so the small one's size serves for either.
    text.remove_prefix(letter ? letter->small.size() : 1);
  }
  return key;
}

std::string capitalsSql(const std::string& column) {
  return replacing("upper(" + column + ")", &Letter::small, &Letter::capital);
}

std::string sortKeySql(const std::string& capitalsColumn) {
  return replacing("rtrim(" + capitalsColumn + ")", &Letter::capital, &Letter::sortsAs);
}

}  // namespace dialisis
