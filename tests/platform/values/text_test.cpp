/*
 * Checks that text functions count characters and not bytes, and how invalid UTF-8 and
 * Windows-1252 are handled.
 */
#include "platform/values/text.h"

#include <gtest/gtest.h>

namespace dialisis {
namespace {

TEST(Texts, WidthsCountCharacters) {
  EXPECT_EQ(slice("MUÑOZ €", 2, 9), "ÑOZ €");
  EXPECT_EQ(padLeft("Ñú", 4), "  Ñú");
  EXPECT_EQ(padRight("Ñandú", 3), "Ñandú");

  Text<5> name("Peña Ibáñez");
  // Cut to five characters this is "Peña " and its last blank is dropped.
  EXPECT_EQ(name.str(), "Peña");
  EXPECT_TRUE(name.set("Ñandú   "));
  EXPECT_FALSE(name.set("Ñandúes"));
  EXPECT_EQ(name.str(), "Ñandú");
}

// The division sign lies 32 places above the multiplication sign, the distance between small and
// capital accented letters, so it must be left out of that rule.
TEST(Texts, CapitalsIncludeAccents) { EXPECT_EQ(upper("güemes ñandú ÷ º€"), "GÜEMES ÑANDÚ ÷ º€"); }

TEST(Texts, EachInvalidByteIsOneCharacter) {
  for (const std::string_view bytes :
       {"\xC3", "\x80\x80", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    EXPECT_FALSE(isUtf8(bytes));
    EXPECT_EQ(length(bytes), std::ssize(bytes));
    EXPECT_EQ(toWindows1252(bytes), std::string(bytes.size(), '?'));
  }
  EXPECT_EQ(toWindows1252("MU\xD1OZ"), "MU?OZ");
}

TEST(Texts, Windows1252KeepsEveryByte) {
  std::string bytes;
  for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
  EXPECT_EQ(toWindows1252(fromWindows1252(bytes)), bytes);
  EXPECT_EQ(fromWindows1252("\xD1\x80\x94\x9F"), "Ñ€”Ÿ");
  // One question mark for each character, though the last one takes four bytes.
  EXPECT_EQ(toWindows1252("a≥😀"), "a??");
}

}  // namespace
}  // namespace dialisis
