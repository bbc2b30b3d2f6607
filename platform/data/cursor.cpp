#include "platform/data/cursor.h"

#include <algorithm>

namespace dialisis {
namespace {

constexpr size_t kLargestBlock = 128;

}  // namespace

void Cursor::moveTo(Place place) {
  place_ = std::move(place);
  version_ = 0;
}

Code Cursor::read(Store& store, bool forward, size_t readAhead, Row& row) {
  const bool blockHolds = readAhead > 0 && version_ == store.version() && forward_ == forward;
  if (!blockHolds || (used_ == fetched_ && !reachesEnd_)) {
    // A pass that writes as it goes would waste every block, so it falls back to single records.
    size_t wanted = blockHolds ? std::min(2 * fetched_, kLargestBlock) : 1;
    if (version_ == 0) wanted = std::max<size_t>(readAhead, 1);
    forward_ = forward;
    version_ = 0;
    if (const Code code = fetch(store.table(), wanted); failed(code)) return code;
    version_ = store.version();
    reachesEnd_ = readAhead > 0 && fetched_ < wanted;
  }
  if (used_ == fetched_) {
    if (!place_.includedForward && !place_.includedBackward) {
      (forward ? place_.includedBackward : place_.includedForward) = true;
    }
    return fail(Code::NoMoreRecords);
  }
  std::swap(row, rows_[used_++]);
  plan_.moveTo(row, place_);
  return Code::Ok;
}

// What follows the place (a, b, id) is: the same a and b with a later id; then the same a with a
// later b; then a later a. Each is one seek in the index, whichever way its parts run.
Code Cursor::fetch(Table& table, size_t wanted) {
  fetched_ = used_ = 0;
  if (rows_.size() < wanted) rows_.resize(wanted);
  const bool included = forward_ ? place_.includedForward : place_.includedBackward;
  const size_t deepest = place_.values.size();
  if (deepest == 0) return included ? fetchAtDepth(table, 0, true, wanted) : Code::Ok;

  Connection& connection = table.connection();
  const bool needsOneLock = deepest > 1 && !connection.inTransaction();
  Code code = needsOneLock ? connection.begin(false) : Code::Ok;
  for (size_t depth = deepest; depth > 0 && fetched_ < wanted && !failed(code); --depth) {
    code = fetchAtDepth(table, depth, included && depth == deepest, wanted);
  }
  return needsOneLock ? connection.end(code) : code;
}

Code Cursor::fetchAtDepth(Table& table, size_t depth, bool included, size_t wanted) {
  Query query = table.query(plan_.selectSql(forward_, depth, included));
  query.bind(plan_.parameters());
  for (size_t i = 0; i < depth; ++i) query.bind(place_.values[i]);
  while (fetched_ < wanted) {
    const Code code = query.next();
    if (failed(code)) return code == Code::NoMoreRecords ? Code::Ok : code;
    query.read(rows_[fetched_++]);
  }
  return Code::Ok;
}

}  // namespace dialisis
