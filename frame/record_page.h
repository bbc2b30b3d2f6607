#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/data/view.h"

namespace dialisis {

// The one page of a view that a list shows, and its current row. It knows no window, and reads only
// as many records as it holds. Every move gives the code of the read that failed, if one did.
class RecordPage {
 public:
  struct Row {
    Position position;
    std::vector<std::string> cells;
    // The list's hot variables as they were when the row was read.
    std::vector<Value> hot;
  };

  // `makeRow` describes the record in the file's buffer; when it fails, so does the move.
  RecordPage(KeyedFile& file, View& view, std::function<Code(Row&)> makeRow)
      : file_(file), view_(view), makeRow_(std::move(makeRow)) {}

  const std::deque<Row>& rows() const { return rows_; }
  // From 0; -1 when there are no rows.
  int current() const { return current_; }
  const Row& currentRow() const { return rows_[current_]; }
  void choose(int row);
  int capacity() const { return capacity_; }
  // 0, 50 or 100; -1 while the page is not full.
  int thumb() const { return std::ssize(rows_) < capacity_ ? -1 : thumb_; }

  // The page starts at the view's next record, which becomes the current one. Near the end it is
  // filled up from before; past the end it is the last page.
  Code BRW_LOCALIZAR();
  // Reads the same page again. A current row that has gone gives way to the one that followed it.
  Code BRW_REFRESCARPAGINA();
  Code resize(int capacity);

  // `direction` is +1 downward and -1 upward.
  Code BRW_UNAFILA(int direction);
  Code BRW_PAGINA(int direction);
  Code BRW_IRAEXTREMO(int direction);
  // Slides the page under the current row, as the mouse wheel does.
  Code slide(int rows);

 private:
  Code BRW_LLENAR(int count, int direction);
  void settleThumb(int thumbAtEnd) { thumb_ = unread_ ? thumbAtEnd : 50; }

  KeyedFile& file_;
  View& view_;
  std::function<Code(Row&)> makeRow_;
  std::deque<Row> rows_;
  int capacity_ = 20;
  int current_ = -1;
  // The rows that the last fill was asked for and did not find.
  int unread_ = 0;
  int thumb_ = 0;
};

}  // namespace dialisis
