#include "platform/system/ini.h"

#include <algorithm>
#include <fstream>

#include "platform/system/disk.h"
#include "platform/values/text.h"

namespace dialisis {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string decoded(std::string line) {
  if (line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
  std::ranges::replace(line, '\r', ' ');
  std::ranges::replace(line, '\t', ' ');
  return isUtf8(line) ? line : fromWindows1252(line);
}

// Quotes are how a value keeps the blanks at its ends.
std::string_view unquoted(std::string_view value) {
  const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

}  // namespace

std::string readIni(std::string_view file, std::string_view section, std::string_view key,
                    std::string_view fallback) {
  std::ifstream in(resolvePath(file), std::ios::binary);
  bool inSection = false;
  for (std::string bytes; std::getline(in, bytes);) {
    const std::string text = decoded(bytes);
    const std::string_view line = trim(text);
    const size_t equals = line.find('=');
    if (line.starts_with('[')) {
      inSection = equalsIgnoringCase(trim(line.substr(1, line.find(']') - 1)), section);
    } else if (inSection && equals != line.npos &&
               equalsIgnoringCase(trim(line.substr(0, equals)), key)) {
      return std::string(unquoted(trim(line.substr(equals + 1))));
    }
  }
  return std::string(fallback);
}

}  // namespace dialisis
