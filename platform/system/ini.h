#pragma once

#include <string>
#include <string_view>

namespace dialisis {

// The centre's own settings, in the data folder.
inline constexpr std::string_view kSettingsFile = "dialisis.ini";

// Section and key in any case; the file in UTF-8 or Windows-1252. A missing file, section or key
// gives `fallback`.
std::string readIni(std::string_view file, std::string_view section, std::string_view key,
                    std::string_view fallback = {});

}  // namespace dialisis
