// Texts. Every std::string of the program is UTF-8, and widths count characters, not bytes. A byte
// that is not valid UTF-8 counts as one character.
#pragma once

#include <string>
#include <string_view>

namespace dialisis {

bool isUtf8(std::string_view bytes);
int length(std::string_view text);
// `count` characters from the 0-based character `first`; fewer where the text ends.
std::string_view slice(std::string_view text, int first, int count);
std::string_view left(std::string_view text, int count);
// Without trailing blanks.
std::string_view clip(std::string_view text);
// Without leading or trailing blanks.
std::string_view trim(std::string_view text);
// Filled with blanks up to `width`; a longer text is returned whole.
std::string padRight(std::string_view text, int width);
std::string padLeft(std::string_view text, int width);
// Accented letters and Ñ included.
std::string upper(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);

// Every byte has a character, so a round trip gives the same bytes. A character that the code page
// lacks becomes "?".
std::string fromWindows1252(std::string_view bytes);
std::string toWindows1252(std::string_view text);
// UTF-8 kept as it is, and each byte that is not UTF-8 read as Windows-1252, the code page that
// other programs most often write.
std::string validUtf8(std::string_view bytes);
// Exactly: a lone surrogate, which UTF-8 cannot hold, keeps the three bytes that would encode it,
// so that the result is not UTF-8 and hasLoneSurrogate() tells why.
std::string fromUtf16(std::u16string_view units);
bool hasLoneSurrogate(std::string_view bytes);

// What Text<N> and Memo<N> have in common: at most width() characters, no trailing blanks.
class TextValue {
 public:
  int width() const { return width_; }
  bool empty() const { return value_.empty(); }
  const std::string& str() const { return value_; }
  operator std::string_view() const { return value_; }

  // Keeps the first width() characters.
  void assign(std::string_view text);
  // Refuses a text that is too long, and then keeps its value.
  [[nodiscard]] bool set(std::string_view text);

  friend bool operator==(const TextValue& a, std::string_view b) { return a.value_ == clip(b); }
  friend bool operator==(const TextValue& a, const TextValue& b) { return a.value_ == b.value_; }

 protected:
  explicit TextValue(int width) : width_(width) {}

 private:
  std::string value_;
  int width_;
};

template <int Width>
class Text : public TextValue {
 public:
  Text() : TextValue(Width) {}
  explicit Text(std::string_view text) : Text() { assign(text); }
  Text& operator=(std::string_view text) {
    assign(text);
    return *this;
  }
};

// A long text of several lines, separated by "\n".
template <int Width>
using Memo = Text<Width>;

}  // namespace dialisis
