/*
 * Reads back a small INI file that mixes a byte order mark, two line endings, stray blanks and two
 * encodings.
 */
#include "platform/system/ini.h"

#include <gtest/gtest.h>

#include "tests/support/folder.h"

namespace dialisis {
namespace {

TEST(Ini, ReadsFilesAsPeopleWriteThem) {
  DataFolder folder;
  writeBytes("Textos.ini",
             "\xEF\xBB\xBF[General]\r\n;Centro=1\r\n centro\t= 105 \r\nVacio=\r\n"
             "[ Textos ]\nUtf=Año\nAntiguo=A\xF1o\nCitado=\" a=b \"");
  // The commented-out Centro=1 must not hide 105. Vacio exists, so it gives empty text and not the
  // default, while Utf belongs to the other section.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"GENERAL", "Centro", "105"}, {"General", "Vacio", ""},     {"General", "Utf", "none"},
      {"Textos", "Utf", "Año"},     {"Textos", "Antiguo", "Año"}, {"Textos", "Citado", " a=b "},
  };
  for (const auto& [section, key, value] : cases) {
    EXPECT_EQ(readIni("TEXTOS.INI", section, key, "none"), value) << key;
  }
  EXPECT_EQ(readIni("falta.ini", "General", "Centro", "none"), "none");
}

}  // namespace
}  // namespace dialisis
