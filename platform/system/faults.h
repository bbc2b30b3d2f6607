// The one seam through which tests make the disk fail. Every write, sync and rename of the program,
// SQLite's included, asks here first.
#pragma once

#include <cstdint>
#include <functional>

namespace dialisis {

// Makes the `nth` write from now fail, counting from 1; with `andLater`, as on a full disk, all
// that follow too. 0 ends the faults.
void failDiskWrite(int64_t nth, bool andLater = false);
// Whether a write has been made to fail since the last failDiskWrite.
bool diskFaultHappened();

// For the writers: true when this write must fail.
bool diskWriteMustFail();

// Runs `step` each time a lock file has been opened and is not yet locked, where another station's
// sweep may remove it; an empty one ends that. Only while no lock is being taken.
void betweenOpeningAndLocking(std::function<void()> step);
// For the locker.
void lockFileOpened();

}  // namespace dialisis
