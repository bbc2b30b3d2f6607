/*
 * Measures, cuts, pads and converts UTF-8 text, counting characters instead of bytes. Counting,
 * cutting and checking all step through takeCharacter, which treats a byte that begins no valid
 * character as one character of its own, so damaged text can still be measured and cut. The
 * functions that return a view point into the caller's text, which must outlive the result.
 * Windows-1252 and UTF-16 are converted one code point at a time. TextValue builds on left and
 * clip to keep its text within its width and without trailing blanks.
 */
#include "platform/values/text.h"

#include <algorithm>
#include <iterator>

namespace dialisis {
namespace {

// Lies above 0x10FFFF, the last code point, so it cannot be mistaken for a character.
constexpr char32_t kInvalid = 0xFFFFFFFF;

// Bytes 0x80 to 0x9F; the rest of the code page equals Unicode. The five unassigned bytes keep
// their own value.
constexpr char32_t kWindows1252[] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Removes the first character of a text that is not empty, and returns it.
char32_t takeCharacter(std::string_view& text) {
  // Unsigned, since a plain char may be negative from 0x80 up and would pass the test for ASCII.
  const unsigned char lead = text.front();
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only begin needlessly long forms,
  // and leads above 0xF4 pass the last code point. As in every failure here, only the lead has
  // been removed, and the next call resumes at the byte after it.
  if (lead < 0xC2 || lead > 0xF4) return kInvalid;

  const size_t following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  if (text.size() < following) return kInvalid;
  // The mask keeps the lead's own bits: five, four or three for one, two or three following bytes.
  // 0xC3 0xA9 gives 3, then 3 << 6 | 0x29 = 0xE9, "é".
  char32_t character = lead & (0x3F >> following);
  for (const unsigned char byte : text.substr(0, following)) {
    if ((byte & 0xC0) != 0x80) return kInvalid;
    character = character << 6 | (byte & 0x3F);
  }
  // The smallest character that needs this many following bytes; anything below it was written in
  // too long a form.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  if (character < kSmallest[following] || character > 0x10FFFF || surrogate) return kInvalid;
  text.remove_prefix(following);
  return character;
}

// Stops at the end of the text; a count of 0 or less skips nothing.
std::string_view skip(std::string_view text, int count) {
  for (; count > 0 && !text.empty(); --count) takeCharacter(text);
  return text;
}

// Any code point, surrogates included: those make bytes that are not UTF-8.
void appendUtf8(std::string& text, char32_t character) {
  if (character < 0x80) {
    text += static_cast<char>(character);
    return;
  }
  if (character < 0x800) {
    text += static_cast<char>(0xC0 | character >> 6);
  } else if (character < 0x10000) {
    // 0x20AC becomes 0xE2 0x82 here and 0xAC in the last line, which the longer forms share.
    text += static_cast<char>(0xE0 | character >> 12);
    text += static_cast<char>(0x80 | (character >> 6 & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | character >> 18);
    text += static_cast<char>(0x80 | (character >> 12 & 0x3F));
    text += static_cast<char>(0x80 | (character >> 6 & 0x3F));
  }
  text += static_cast<char>(0x80 | (character & 0x3F));
}

bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

char windows1252Byte(char32_t character) {
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
    return static_cast<char>(character);
  }
  const auto* found = std::ranges::find(kWindows1252, character);
  // The position in the table gives the byte: 0x20AC comes first and becomes 0x80. What the code
  // page lacks, kInvalid included, becomes "?".
  return found == std::end(kWindows1252) ? '?' : static_cast<char>(0x80 + (found - kWindows1252));
}

// Empty when the text is already as wide as asked or wider, so padding does not cut.
std::string filling(std::string_view text, int width) {
  return std::string(std::max(width - length(text), 0), ' ');
}

}  // namespace

bool isUtf8(std::string_view bytes) {
  while (!bytes.empty()) {
    if (takeCharacter(bytes) == kInvalid) return false;
  }
  return true;
}

int length(std::string_view text) {
  int count = 0;
  for (; !text.empty(); ++count) takeCharacter(text);
  return count;
}

std::string_view slice(std::string_view text, int first, int count) {
  return left(skip(text, first), count);
}

std::string_view left(std::string_view text, int count) {
  // A character takes at least one byte, so a text of no more than `count` bytes needs no
  // counting.
  if (std::ssize(text) <= count) return text;
  // Subtracts what remains after `count` characters: "éa" has 3 bytes, and 1 remains after the
  // first character, so 2 are kept.
  return text.substr(0, text.size() - skip(text, count).size());
}

std::string_view clip(std::string_view text) {
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

std::string_view trim(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  return clip(text);
}

std::string padRight(std::string_view text, int width) {
  return std::string(text) + filling(text, width);
}

std::string padLeft(std::string_view text, int width) { return filling(text, width).append(text); }

// Changes only unaccented Latin letters and the accented ones that begin with byte 0xC3. Capitals
// take as many bytes as the small letters, so the text can be changed in place.
std::string upper(std::string_view text) {
  std::string result(text);
  unsigned char previous = 0;
  for (char& letter : result) {
    const unsigned char byte = letter;
    // "à" to "þ", but for "÷", lie as far from their capitals as "a" to "z" do.
    const bool accented = previous == 0xC3 && byte >= 0xA0 && byte <= 0xBE && byte != 0xB7;
    if (accented || (byte >= 'a' && byte <= 'z')) letter = static_cast<char>(byte - ('a' - 'A'));
    previous = byte;
  }
  return result;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  // Comparing sizes first is sound because upper() does not change them.
  return a.size() == b.size() && upper(a) == upper(b);
}

std::string fromWindows1252(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (const unsigned char byte : bytes) {
    appendUtf8(text, byte >= 0x80 && byte < 0xA0 ? kWindows1252[byte - 0x80] : byte);
  }
  return text;
}

std::string fromUtf16(std::u16string_view units) {
  std::string text;
  text.reserve(units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t character = units[i];
    if (isHighSurrogate(character) && i + 1 < units.size() && isLowSurrogate(units[i + 1])) {
      // Joins the two halves and steps over the second: 0xD83D 0xDE00 gives 0x10000 + 0xF400 +
      // 0x200 = 0x1F600. A half without its partner goes on as it is and makes the bytes that
      // hasLoneSurrogate finds.
      character = 0x10000 + ((character - 0xD800) << 10) + (units[++i] - 0xDC00);
    }
    appendUtf8(text, character);
  }
  return text;
}

bool hasLoneSurrogate(std::string_view bytes) {
  // Written as i + 2 because size() - 2 would wrap around for texts shorter than two bytes.
  for (size_t i = 0; i + 2 < bytes.size(); ++i) {
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(bytes[at]); };
    // 0xED followed by 0x80 to 0x9F is an ordinary character; only from 0xA0 on does it encode a
    // surrogate.
    if (byte(i) == 0xED && byte(i + 1) >= 0xA0 && byte(i + 1) <= 0xBF &&
        (byte(i + 2) & 0xC0) == 0x80)
      return true;
  }
  return false;
}

std::string validUtf8(std::string_view bytes) {
  if (isUtf8(bytes)) return std::string(bytes);
  std::string text;
  while (!bytes.empty()) {
    const std::string_view rest = bytes;
    if (takeCharacter(bytes) == kInvalid) {
      // A failed takeCharacter has removed exactly one byte, and that byte alone is read as
      // Windows-1252: a lone 0xE9 becomes "é", while valid characters around it stay as they are.
      text += fromWindows1252(rest.substr(0, 1));
    } else {
      text += rest.substr(0, rest.size() - bytes.size());
    }
  }
  return text;
}

std::string toWindows1252(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  while (!text.empty()) bytes += windows1252Byte(takeCharacter(text));
  return bytes;
}

// Clips after cutting, since the cut can end in a blank: "abc def" at width 4 leaves "abc " and is
// stored as "abc".
void TextValue::assign(std::string_view text) { value_.assign(clip(left(text, width_))); }

bool TextValue::set(std::string_view text) {
  // Trailing blanks go first, so they cannot make a text too long. The old value is replaced only
  // after the check.
  text = clip(text);
  if (left(text, width_).size() < text.size()) return false;
  value_.assign(text);
  return true;
}

}  // namespace dialisis
