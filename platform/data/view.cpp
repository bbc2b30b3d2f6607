/*
 * Gives a file's records in the order of a key, through a cursor. open() turns the key and the
 * compiled filter into a plan; rewind() and the seeks place the cursor, and next() and previous()
 * pass it to the file's state, which does the reading.
 */
#include "platform/data/view.h"

#include "platform/data/file_state.h"

namespace dialisis {

struct View::State {
  void follow(const Key* order, Condition condition) {
    cursor.emplace(Plan(*file.state().layout(), file.state().indexOf(order), std::move(condition)));
  }

  // A reference, so the file must outlive the view.
  KeyedFile& file;
  std::optional<Cursor> cursor;
};

View::View(KeyedFile& file) : state_(new State{file}) { state_->follow(nullptr, {}); }

// Defined here, where State is complete, as unique_ptr needs in order to delete it.
View::~View() = default;

Code View::open(const Key* order, const Filter& filter) {
  Condition condition;
  const Code code = compile(filter, state_->file, condition);
  // Replaces the cursor even when the filter failed, so the old order and place are gone either
  // way.
  state_->follow(order, std::move(condition));
  return failed(code) ? code : succeed();
}

void View::rewind() { state_->cursor->moveTo({}); }

void View::seek(const std::vector<Value>& values) {
  state_->cursor->moveTo(state_->cursor->plan().placeBefore(values));
}

void View::seekAt(const Position& position) {
  state_->cursor->moveTo(state_->cursor->plan().placeOf(position, true));
}

void View::seekPast(const Position& position) {
  state_->cursor->moveTo(state_->cursor->plan().placeOf(position, false));
}

Code View::next() { return state_->file.state().read(*state_->cursor, true); }

Code View::previous() { return state_->file.state().read(*state_->cursor, false); }

Position View::position() const { return state_->file.position(); }

Code View::count(int64_t& records) {
  return state_->file.state().count(state_->cursor->plan(), records);
}

}  // namespace dialisis
