// How the records that pass a condition are read in the order of a key. The index is chosen here,
// and not by SQLite, so that reading on from any place is always a seek and never a sort.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/data/condition.h"

namespace dialisis {

// A place in a plan's order: the records whose first columns have these values. Reading starts
// with them in a direction that includes them, and otherwise beyond them.
struct Place {
  std::vector<Cell> values;
  bool includedForward = true;
  bool includedBackward = true;
};

class Plan {
 public:
  // File order when `order` is null.
  Plan(const Layout& layout, const Layout::Index* order, Condition condition);

  const Layout::Index* order() const { return order_; }
  const std::vector<Cell>& parameters() const { return condition_.parameters; }

  // Just before the first record whose leading key parts are not less than `values`.
  Place placeBefore(const std::vector<Value>& values) const;
  Place placeOf(const Position& position, bool included) const;
  // Past a record that was read by this plan.
  void moveTo(const Row& row, Place& place) const;

  // Selects, in reading order, the records that share the first `depth` - 1 values of a place and
  // lie beyond it in the next; all records for depth 0. Takes parameters() and then those values.
  const std::string& selectSql(bool forward, size_t depth, bool included);
  std::string countSql() const;

 private:
  void chooseIndex();
  bool serves(const Layout::Index& index, std::vector<Layout::Part>& columns) const;
  Place placeOfKey(std::vector<Cell> key, int64_t id, Place place) const;
  std::string pinSql(const Condition::Pin& pin) const;
  std::string columnSql(size_t column) const;
  bool descends(size_t column) const;

  const Layout& layout_;
  const Layout::Index* order_;
  Condition condition_;
  const Layout::Index* index_ = nullptr;
  // How many leading parts of the index the condition pins.
  size_t pinnedParts_ = 0;
  // What the records are ordered by; then by their id, unless the key is unique.
  std::vector<Layout::Part> columns_;
  bool byId_;
  std::map<std::tuple<bool, size_t, bool>, std::string> selects_;
};

}  // namespace dialisis
