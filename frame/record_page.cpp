/*
 * Keeps a window of consecutive records in rows_ and moves it over the view. Every read goes
 * through BRW_LLENAR, which leaves in unread_ how many rows it fell short; the moves use that
 * count to place the current row and the thumb. BRW_LLENAR does not touch current_, so each caller
 * must call choose afterwards, and choose brings any index back within the page.
 */
#include "frame/record_page.h"

#include <algorithm>
#include <cstdlib>

namespace dialisis {

void RecordPage::choose(int row) {
  current_ = rows_.empty() ? -1 : std::clamp<int>(row, 0, rows_.size() - 1);
}

Code RecordPage::BRW_LLENAR(int count, int direction) {
  const bool forward = direction > 0;
  const ReadAhead quickScan(file_, count);
  if (!rows_.empty()) view_.seekPast((forward ? rows_.back() : rows_.front()).position);
  // Asked for 20 rows with 3 left, the loop ends with unread_ at 17 and the result is still Ok. A
  // row is made before another is dropped, so a failure leaves the rows already held in place.
  for (unread_ = count; unread_ > 0; --unread_) {
    const Code code = forward ? view_.next() : view_.previous();
    if (code == Code::NoMoreRecords) break;
    if (failed(code)) return code;
    Row row;
    if (const Code made = makeRow_(row); failed(made)) return made;
    const bool full = std::ssize(rows_) >= capacity_;
    if (forward) {
      if (full) rows_.pop_front();
      rows_.push_back(std::move(row));
    } else {
      if (full) rows_.pop_back();
      rows_.push_front(std::move(row));
    }
  }
  return Code::Ok;
}

Code RecordPage::BRW_LOCALIZAR() {
  rows_.clear();
  Code code = BRW_LLENAR(capacity_, +1);
  const int fromThere = rows_.size();
  if (!failed(code) && unread_) {
    if (rows_.empty()) view_.rewind();
    code = BRW_LLENAR(unread_, -1);
  }
  // With room for 20 and 5 records found ahead, 15 come from before and row 15 is current. With
  // none ahead, 20 is clamped to 19, the last row.
  choose(rows_.size() - fromThere);
  return code;
}

Code RecordPage::BRW_REFRESCARPAGINA() {
  if (rows_.empty()) {
    view_.rewind();
    return BRW_LOCALIZAR();
  }
  const Position kept = currentRow().position;
  const int rowsAbove = current_;
  view_.seekAt(rows_.front().position);
  const Code code = BRW_LOCALIZAR();
  const auto found = std::ranges::find(rows_, kept, &Row::position);
  // If row 4 of a full last page has gone, 19 rows are read ahead and 1 from before: 1 + 4 gives
  // row 5, the record that followed.
  choose(found == rows_.end() ? current_ + rowsAbove : found - rows_.begin());
  return code;
}

Code RecordPage::resize(int capacity) {
  capacity_ = std::max(capacity, 1);
  // Drops rows from the top until the current one fits: row 15 in a page of 10 loses 6 rows above
  // it and becomes row 9.
  for (; current_ >= capacity_; --current_) rows_.pop_front();
  return BRW_REFRESCARPAGINA();
}

Code RecordPage::BRW_UNAFILA(int direction) {
  const int row = current_ + direction;
  unread_ = 0;
  const Code code = row >= 0 && row < std::ssize(rows_) ? Code::Ok : BRW_LLENAR(1, direction);
  choose(row);
  settleThumb(direction < 0 ? 0 : 100);
  return code;
}

Code RecordPage::BRW_PAGINA(int direction) {
  const Code code = BRW_LLENAR(capacity_, direction);
  choose(current_ + direction * unread_);
  settleThumb(direction < 0 ? 0 : 100);
  return code;
}

Code RecordPage::BRW_IRAEXTREMO(int direction) {
  rows_.clear();
  view_.rewind();
  const Code code = BRW_LLENAR(capacity_, -direction);
  choose(direction < 0 ? 0 : rows_.size());
  thumb_ = direction < 0 ? 0 : 100;
  return code;
}

Code RecordPage::slide(int rows) {
  const int direction = rows < 0 ? -1 : +1;
  const int count = std::abs(rows);
  // On a full page, row 10 slid by 3 becomes row 7 and stays on the same record; if only 2 rows
  // were found it becomes row 8.
  const Code code = BRW_LLENAR(count, direction);
  // At either end there is nothing left to slide, and the current row moves instead.
  choose(unread_ == count ? current_ + rows : current_ - direction * (count - unread_));
  settleThumb(direction < 0 ? 0 : 100);
  return code;
}

}  // namespace dialisis
