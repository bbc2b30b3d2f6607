#include "platform/system/faults.h"

#include <atomic>

namespace dialisis {
namespace {

std::atomic<int64_t> failingWrite = 0;
std::atomic<bool> laterWritesFail = false;
std::atomic<int64_t> writes = 0;
std::function<void()> lockStep;

}  // namespace

void failDiskWrite(int64_t nth, bool andLater) {
  writes = 0;
  laterWritesFail = andLater;
  failingWrite = nth;
}

bool diskFaultHappened() { return failingWrite > 0 && writes >= failingWrite; }

bool diskWriteMustFail() {
  const int64_t failing = failingWrite;
  if (failing <= 0) return false;
  const int64_t current = ++writes;
  return current == failing || (current > failing && laterWritesFail);
}

void betweenOpeningAndLocking(std::function<void()> step) { lockStep = std::move(step); }

void lockFileOpened() {
  if (lockStep) lockStep();
}

}  // namespace dialisis
