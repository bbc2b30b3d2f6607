#pragma once

#include <optional>

#include "platform/data/store.h"

namespace dialisis {

// A handle's copy of the record it last read or wrote, as the file has it. put() finds its changes
// against this copy, so it has to follow the file back when a transaction is rolled back.
class CurrentRecord {
 public:
  bool exists() const { return row_.id != 0; }
  const Row& row() const { return row_; }
  bool watched() const { return exists() && row_.id == watchedId_; }
  void watch() { watchedId_ = row_.id; }

  // Takes a record just read or added, and leaves in `row` storage to use again.
  void take(Row& row, const Store& store);
  // The copy, for the caller to make in it the change that it has just made in the file.
  Row& written(const Store& store);
  void forget();

  // Once the store has left its transaction.
  void transactionEnded(Store& store, bool committed);

 private:
  Row row_;
  int64_t watchedId_ = 0;
  // Whether the copy may show changes that are not committed.
  bool provisional_ = false;
  // The record before those changes, when this handle saw it.
  std::optional<Row> committed_;
};

}  // namespace dialisis
