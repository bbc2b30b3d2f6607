/*
 * Keeps a handle's copy of a record in step with the store's transactions: the first change in a
 * transaction saves the copy, and a rollback restores it, reads the record again or forgets it.
 */
#include "platform/data/current_record.h"

namespace dialisis {

void CurrentRecord::take(Row& row, const Store& store) {
  if (row.id != watchedId_) watchedId_ = 0;
  if (committed_ && committed_->id != row.id) committed_.reset();
  std::swap(row_, row);
  provisional_ = store.hasUncommittedWrites();
}

Row& CurrentRecord::written(const Store& store) {
  // Later changes skip this, since the copy then already shows uncommitted work.
  if (store.inTransaction() && !provisional_) committed_ = row_;
  provisional_ = store.inTransaction();
  return row_;
}

void CurrentRecord::forget() {
  row_.id = watchedId_ = 0;
  provisional_ = false;
  committed_.reset();
}

void CurrentRecord::transactionEnded(Store& store, bool committed) {
  if (!committed && committed_) {
    row_ = std::move(*committed_);
  } else if (!committed && provisional_ && exists()) {
    // The id of a record that was never committed may be given to another.
    if (store.addedInTransaction(row_.id) || failed(store.table().read(row_.id, row_))) forget();
  }
  provisional_ = false;
  committed_.reset();
}

}  // namespace dialisis
