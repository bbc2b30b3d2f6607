// The notation of pictures, and values shown through them.
#include "platform/values/picture.h"

#include <algorithm>

#include "platform/values/digits.h"

namespace dialisis {
namespace {

using Kind = Picture::Kind;

// Removes the text's first character if it is one of `characters`.
bool take(std::string_view& text, std::string_view characters) {
  // Matches one character at most and leaves the text alone otherwise, so the notation readers
  // below can test for optional marks in sequence.
  if (text.empty() || characters.find(text.front()) == characters.npos) return false;
  text.remove_prefix(1);
  return true;
}

// Takes the run of digits at the front. No digits, or more than nine, count as 0, because
// digitsValue gives -1 for both.
int takeCount(std::string_view& text) {
  const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
  text.remove_prefix(digits.size());
  return std::max(digitsValue(digits), 0);
}

// The order of the steps is the grammar: sign, "0", "_", width, mark, places. The "0" has to go
// before the width is read, or "08" would give width 8 without zero filling. A trailing "b" is
// left unread here.
void readNumberNotation(std::string_view notation, Picture& picture) {
  picture.kind = Kind::Number;
  picture.sign = take(notation, "-");
  picture.zeroFilled = take(notation, "0");
  // take comes first so that "_" is removed even after a "0"; left in place, it would make the
  // width read as 0.
  picture.grouped = !take(notation, "_") && !picture.zeroFilled;
  picture.width = takeCount(notation);
  picture.decimalComma = take(notation, "`");
  if (picture.decimalComma || take(notation, ".")) picture.places = takeCount(notation);
}

std::string formatNumber(Number number, const Picture& picture) {
  std::string text = number.fixed(picture.places);
  const int first = text.starts_with('-') ? 1 : 0;
  // Where the whole part ends: at the point, or at the end of the text when there are no decimals.
  const int mark = static_cast<int>(std::min(text.find('.'), text.size()));
  const int room = picture.width - static_cast<int>(text.size());
  if (picture.decimalComma && picture.places > 0) text[mark] = ',';
  // The zeros go behind the sign: -5 in width 4 becomes "-005".
  if (picture.zeroFilled && room > 0) text.insert(first, room, '0');
  // (mark - first - 1) / 3 is the number of separators needed. 1234567 needs two, so a width of 8
  // shows it ungrouped and a width of 9 as "1,234,567".
  if (picture.grouped && (mark - first - 1) / 3 <= room) {
    // Goes from right to left, so that an insertion does not shift the places still to come.
    for (int at = mark - 3; at > first; at -= 3) {
      text.insert(at, 1, picture.decimalComma ? '.' : ',');
    }
  }
  return text;
}

std::string formatDate(Date date, Kind kind) {
  if (date.year() == 0) return {};
  const std::string month = zeroFill(date.month(), 2) + '/' + std::to_string(date.year());
  return kind == Kind::Month ? month : zeroFill(date.day(), 2) + '/' + month;
}

// A minute has 6000 hundredths: 4530000 gives 755 minutes, shown as "12:35". Seconds are cut off,
// not rounded, and a negative time shows as "00:00".
std::string formatTime(int hundredths) {
  const int minutes = std::max(hundredths, 0) / 6000;
  return zeroFill(minutes / 60, 2) + ':' + zeroFill(minutes % 60, 2);
}

// Sign and digits that the pattern has no place for go in front of it.
std::string formatPattern(Number number, std::string text) {
  const int64_t places = std::ranges::count(text, '#');
  // Filled to at least one digit for each "#", so the loop below cannot run out of digits.
  std::string digits = zeroFill((number < 0 ? -number : number).fixed(0), places);
  // Fills from the right: 12345 in "##-##" gives "23-45" with "1" left over, and so "123-45".
  for (auto place = text.rbegin(); place != text.rend(); ++place) {
    if (*place != '#') continue;
    *place = digits.back();
    digits.pop_back();
  }
  return (number < 0 ? "-" : "") + digits + text;
}

}  // namespace

// A notation that starts with none of the known letters stays Plain, though a final "b" still
// counts.
Picture::Picture(std::string_view notation) {
  take(notation, "@");
  blankWhenZero = notation.ends_with('b') || notation.ends_with('B');
  if (take(notation, "sS")) {
    kind = Kind::Text;
    width = takeCount(notation);
  } else if (take(notation, "nN")) {
    readNumberNotation(notation, *this);
  } else if (take(notation, "dD")) {
    kind = takeCount(notation) == 14 ? Kind::Month : Kind::Date;
    width = length(kind == Kind::Month ? "mm/yyyy" : "dd/mm/yyyy");
  } else if (take(notation, "tT")) {
    kind = Kind::Time;
    width = length("hh:mm");
  } else if (take(notation, "pP")) {
    kind = Kind::Pattern;
    // Ends at the last "p", which keeps a "b" behind it out of the pattern.
    pattern = notation.substr(0, notation.find_last_of("pP"));
    width = length(pattern);
  }
}

std::string format(const Value& value, const Picture& picture) {
  if (picture.blankWhenZero && value.empty()) return {};
  if (const auto* text = std::get_if<std::string>(&value.content())) {
    if (picture.kind == Kind::Text) return std::string(clip(left(*text, picture.width)));
    // Showing a text that is no number as 0 would hide what is stored.
    if (picture.kind == Kind::Plain || !Number::parse(*text)) return std::string(clip(*text));
  }
  if (picture.kind == Kind::Plain || picture.kind == Kind::Text) return value.str();

  const Number number = value.number();
  // The test at the top finds only blank texts empty; a text such as "0" is recognised as zero
  // here.
  if (picture.blankWhenZero && number == 0) return {};
  if (picture.kind == Kind::Number) return formatNumber(number, picture);
  if (picture.kind == Kind::Pattern) return formatPattern(number, picture.pattern);
  const auto whole = static_cast<int32_t>(number.toInteger());
  return picture.kind == Kind::Time ? formatTime(whole) : formatDate(Date(whole), picture.kind);
}

std::string formatPadded(const Value& value, const Picture& picture) {
  const std::string text = format(value, picture);
  return picture.kind == Kind::Text ? padRight(text, picture.width) : padLeft(text, picture.width);
}

// A text picture is replaced by the empty one, since its width would cut the text and saving the
// edit would then lose the rest.
std::string formatForEditing(const Value& value, const Picture& picture) {
  Picture whole = picture.kind == Kind::Text ? Picture() : picture;
  whole.grouped = false;
  return format(value, whole);
}

}  // namespace dialisis
