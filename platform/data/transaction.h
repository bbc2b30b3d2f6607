#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "platform/data/keyed_file.h"

namespace dialisis {

inline constexpr std::chrono::seconds kBatchTimeout{1};
inline constexpr std::chrono::seconds kRecordTimeout{2};

// All or nothing over several open files, second handles included, even when the process is killed.
// Other stations go on reading meanwhile. A process has one at a time. Whatever is not committed
// when the object goes is rolled back.
class Transaction {
 public:
  Transaction() = default;
  Transaction(const Transaction&) = delete;
  ~Transaction() { rollBack(); }

  // Locked when another station holds one of the files for longer than `timeout`.
  Code begin(const std::vector<std::reference_wrapper<KeyedFile>>& files,
             std::chrono::milliseconds timeout = kBatchTimeout);
  // Keeps every change in memory until the commit, however many there are, so that other stations
  // can always read. For a transaction that has begun and will wait for the user.
  Code holdInMemory();
  // A failed commit has rolled back. It also fails when an earlier disk error already undid the
  // transaction; no write between that error and here reaches the files.
  Code commit();
  // Does nothing when not begun or already ended. Leaves lastError() and the buffers as they are;
  // a put() or remove() that it undoes can be tried again.
  void rollBack();
};

// Rolls back the process's transaction, whichever object began it.
void rollBackOpenTransaction();

// For tests: what another station does in the moment after the next successful commit, before the
// committing procedure goes on. It runs once, on that procedure's thread.
void afterNextCommit(std::function<void()> otherStation);

}  // namespace dialisis
