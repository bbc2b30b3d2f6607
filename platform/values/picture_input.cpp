// What a person types, read through a picture.
#include <algorithm>
#include <vector>

#include "platform/values/digits.h"
#include "platform/values/picture.h"

namespace dialisis {
namespace {

using Kind = Picture::Kind;
using Pieces = std::vector<std::string_view>;

constexpr int kLastTypedYear = 2099;
// Little is dated far ahead, while patients are born up to ninety-odd years back.
constexpr int kYearsAhead = 5;

// Gives one piece more than there are separators, empty pieces included: "1//2" gives "1", "" and
// "2". So the result has at least one piece, even for an empty text or no separators. The pieces
// point into `text`.
Pieces split(std::string_view text, std::string_view separators) {
  Pieces pieces;
  for (size_t end; (end = text.find_first_of(separators)) != text.npos;) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

bool fits(Number number, const Picture& picture) {
  // More decimals than the picture has are refused, not rounded away.
  if (number != number.rounded(picture.places) || (number < 0 && !picture.sign)) return false;
  // Measures the full form with its sign, point and decimals: with 2 places, 7 takes the four
  // characters of "7.00".
  return length(number.fixed(picture.places)) <= picture.width;
}

// The number, if `typed` is one whose thousands are all set off by its first separator.
std::optional<Number> readGrouped(std::string_view typed) {
  const size_t first = typed.find_first_of(".,");
  if (first == typed.npos) return std::nullopt;
  // The decimal mark is the first separator of the other kind, or the end of the text. "1.234,5"
  // has the groups "1" and "234" and the rest ",5".
  const size_t mark = std::min(typed.find(typed[first] == '.' ? ',' : '.'), typed.size());
  const Pieces groups = split(typed.substr(0, mark), typed.substr(first, 1));

  std::string_view leading = groups.front();
  if (leading.starts_with('-') || leading.starts_with('+')) leading.remove_prefix(1);
  // The leading group has one to three digits and no zero in front, so "0.125" and ".125" can only
  // be decimals.
  if (leading.size() > 3 || leading.starts_with('0') || digitsValue(leading) < 0) {
    return std::nullopt;
  }
  std::string plain(groups.front());
  for (size_t i = 1; i < groups.size(); ++i) {
    if (groups[i].size() != 3 || !allDigits(groups[i])) return std::nullopt;
    plain += groups[i];
  }
  // The rest still has its mark, and Number::parse admits only one, so "1.234,5,6" is refused.
  return Number::parse(plain.append(typed.substr(mark)));
}

std::optional<Value> parseNumber(std::string_view typed, const Picture& picture) {
  // Judged by the character typed, because "-0" is no longer below 0 once it has been read and
  // would pass fits().
  if (typed.starts_with('-') && !picture.sign) return std::nullopt;
  const std::optional<Number> plain = Number::parse(typed);
  const std::optional<Number> grouped = readGrouped(typed);
  const bool groupedFits = grouped && fits(*grouped, picture);
  // Texts such as "1.234,50" or "1.234.567" have only the grouped reading.
  if (!plain) return groupedFits ? std::optional<Value>(*grouped) : std::nullopt;

  // Three digits after a lone separator are decimals for sure only where three are expected.
  const bool ambiguous = groupedFits && picture.places < 3;
  // With 2 places, "7.000" is refused at width 8, where 7000.00 fits too. At width 4 only 7.00
  // fits, so it is read as 7.
  if (ambiguous || !fits(*plain, picture)) return std::nullopt;
  return *plain;
}

// Two digits fall in the hundred years that end at `latest`. If that is 2030, "30" gives 2030 and
// "31" gives 2030 - 1999 % 100 = 1931. Anything that is no year gives -1.
int fullYear(std::string_view digits) {
  const int year = digitsValue(digits);
  if (digits.size() == 4) return year <= kLastTypedYear ? year : -1;
  if (digits.size() != 2 || year < 0) return -1;
  const int latest = std::min(today().year() + kYearsAhead, kLastTypedYear);
  return latest - (latest - year) % 100;
}

// A year after `count` other pieces, each of two digits where no separator was typed.
Pieces datePieces(std::string_view typed, size_t count) {
  Pieces pieces = split(typed, "/-. ");
  // Without separators the last piece takes whatever is left, so "150324" and "15032024" both
  // split after "15" and "03". The length test keeps substr within the text and the year from
  // being empty.
  if (pieces.size() == 1 && typed.size() > 2 * count) {
    pieces = {};
    for (size_t i = 0; i < count; ++i) pieces.push_back(typed.substr(2 * i, 2));
    pieces.push_back(typed.substr(2 * count));
  }
  // A wrong number of pieces becomes empty ones, which digitsValue and fullYear turn into -1.
  // Callers can therefore index without checking.
  return pieces.size() == count + 1 ? pieces : Pieces(count + 1);
}

std::optional<Date> parseDate(std::string_view typed) {
  const Pieces pieces = datePieces(typed, 2);
  return Date::make(digitsValue(pieces[0]), digitsValue(pieces[1]), fullYear(pieces[2]));
}

// Six digits have only one reading, since no year begins like a month.
std::optional<Date> parseMonth(std::string_view typed) {
  // A whole date is tried first and moved to the first of its month. "032024" fails as a date,
  // since 20 is no month, and is then read as 03 and 2024.
  if (const std::optional<Date> date = parseDate(typed)) return date->firstOfMonth();
  const Pieces pieces = datePieces(typed, 1);
  return Date::make(1, digitsValue(pieces[0]), fullYear(pieces[1]));
}

std::optional<Value> parseTime(std::string_view typed) {
  Pieces pieces = split(typed, ":.");
  // "0830" is split into "08" and "30" and gives 510 minutes, or 3060000 hundredths. "8:30" gives
  // the same, but "830" is refused.
  if (pieces.size() == 1 && typed.size() == 4) pieces = {typed.substr(0, 2), typed.substr(2)};
  if (pieces.size() != 2 || pieces[1].size() != 2) return std::nullopt;
  const int hours = digitsValue(pieces[0]), minutes = digitsValue(pieces[1]);
  if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59) return std::nullopt;
  return (hours * 60 + minutes) * 6000;
}

// Digits alone fill the pattern from the right; typed with its separators, each group is filled.
std::optional<Value> parsePattern(std::string_view typed, const std::string& pattern) {
  // What is left of the pattern without its "#" is the set of separators a person may type.
  std::string separators = pattern;
  std::erase(separators, '#');
  const Pieces groups = split(typed, separators);
  const std::string allPlaces(pattern.size() - separators.size(), '#');
  // Typed without separators, the input is one group that may use all the places together.
  const Pieces places = split(groups.size() == 1 ? allPlaces : pattern, separators);
  if (groups.size() != places.size()) return std::nullopt;

  std::string digits;
  for (size_t i = 0; i < groups.size(); ++i) {
    if (!allDigits(groups[i]) || groups[i].size() > places[i].size()) return std::nullopt;
    // In "####-####", "12-34" becomes 00120034, while "1234" becomes 00001234. A blank input
    // becomes all zeros and so 0.
    digits += zeroFill(std::string(groups[i]), places[i].size());
  }
  return Number::parse(digits);
}

}  // namespace

std::optional<Value> parse(std::string_view typed, const Picture& picture) {
  // Texts keep their leading blanks and lose only the trailing ones; the other kinds ignore both.
  const std::string_view text = clip(typed), word = trim(typed);
  switch (picture.kind) {
    case Kind::Plain: return text;
    case Kind::Text:
      return length(text) <= picture.width ? std::optional<Value>(text) : std::nullopt;
    case Kind::Number: return word.empty() ? Value() : parseNumber(word, picture);
    case Kind::Date: return word.empty() ? Date() : parseDate(word);
    case Kind::Month: return word.empty() ? Date() : parseMonth(word);
    case Kind::Time: return word.empty() ? Value() : parseTime(word);
    case Kind::Pattern: return parsePattern(word, picture.pattern);
  }
  return std::nullopt;
}

}  // namespace dialisis
