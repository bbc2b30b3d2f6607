// Turns a window's tree of controls into widgets. Lists, text boxes and whatever holds them take
// the spare room; everything else keeps its natural size, at the top left.
#pragma once

#include <map>

#include "platform/desktop/control_drawer.h"

namespace dialisis {

// By the id of their control.
using ControlDrawers = std::map<int, DrawerPtr>;

// A new widget with all the controls in it. The drawers have yet to be updated.
QWidget* layOut(const WindowView& window, const Send& send, ControlDrawers& drawers);

}  // namespace dialisis
