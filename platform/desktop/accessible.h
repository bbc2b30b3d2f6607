// How a screen reader finds the windows and controls: by the roles, names and values that a person
// would give them, where Qt's own guesses differ.
#pragma once

namespace dialisis {

// On the Qt thread, before the first window is drawn, and again for each new application.
void describeToScreenReaders();

}  // namespace dialisis
