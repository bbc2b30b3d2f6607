#pragma once

#include <vector>

#include "platform/data/plan.h"
#include "platform/data/store.h"

namespace dialisis {

// Reads a plan's records one by one, in either direction. Between calls it holds only its place and
// the records it has read ahead.
class Cursor {
 public:
  explicit Cursor(Plan plan) : plan_(std::move(plan)) {}

  const Plan& plan() const { return plan_; }
  void moveTo(Place place);

  // Reads `readAhead` records at a time, and more as long as they get used; 0 reads only this one.
  // Past an end it answers NoMoreRecords, and the other direction then gives the record at that
  // end.
  Code read(Store& store, bool forward, size_t readAhead, Row& row);

 private:
  Code fetch(Table& table, size_t wanted);
  Code fetchAtDepth(Table& table, size_t depth, bool included, size_t wanted);

  Plan plan_;
  Place place_;

  // The block: its rows are kept for their storage, so only the first `fetched_` count.
  std::vector<Row> rows_;
  size_t fetched_ = 0;
  size_t used_ = 0;
  bool forward_ = true;
  bool reachesEnd_ = false;
  // Of the store, when the block was read; 0 before the first.
  uint64_t version_ = 0;
};

}  // namespace dialisis
