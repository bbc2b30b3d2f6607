// The program's look.
#pragma once

#include <QColor>

namespace dialisis {

namespace colour {
inline constexpr QColor kAccent(0x17, 0x62, 0x8f);
inline constexpr QColor kAccentTint(0xdc, 0xec, 0xf6);
inline constexpr QColor kText(0x1d, 0x27, 0x30);
inline constexpr QColor kMuted(0x5a, 0x67, 0x73);
inline constexpr QColor kDisabled(0xa0, 0xaa, 0xb3);
inline constexpr QColor kWindow(0xf6, 0xf8, 0xfa);
inline constexpr QColor kShade(0xe9, 0xed, 0xf1);
inline constexpr QColor kLine(0xd0, 0xd7, 0xde);
inline constexpr QColor kBorder(0xaa, 0xb5, 0xc0);
inline constexpr QColor kWorkArea(0xd5, 0xde, 0xe6);
inline constexpr QColor kBlue(0x1a, 0x47, 0xc8);
inline constexpr QColor kGood(0x1e, 0x7e, 0x4a);
inline constexpr QColor kWarning(0xd9, 0x8a, 0x0b);
inline constexpr QColor kDanger(0xbf, 0x2e, 0x2e);
}  // namespace colour

// Gives the application its style, its font and Qt's own texts in Spanish. Once, before any widget.
// The style sheet tells widgets of one class apart by their property "role".
void applyTheme();

}  // namespace dialisis
