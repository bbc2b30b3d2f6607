// The program's own icons: line drawings, sharp at any size.
#pragma once

#include <QIcon>

#include "platform/desktop/theme.h"
#include "platform/windows/scene.h"

namespace dialisis {

// `strokes` draws on a square of 16 units: "M x y" starts a line, "L x y" continues it, "Q cx cy x
// y" continues it in a curve, "Z" closes it and "O x y r" is a circle. Grey when disabled.
QIcon drawnIcon(const char* strokes, QColor ink = colour::kAccent);

// Null for None.
QIcon iconOf(Icon icon);
QIcon iconOf(MessageIcon icon);
// Of a command of the frame toolbar.
QIcon commandIcon(int command);
QIcon programIcon();

}  // namespace dialisis
