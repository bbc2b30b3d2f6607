// Adding, changing and deleting records. Each write is one statement, and so atomic by itself.
#include <algorithm>

#include "platform/data/file_state.h"

namespace dialisis {
namespace {

// One column that put() will write: its index in the fields and the new value, kept so that the
// current record can take it over after the statement succeeds.
struct Change {
  size_t field;
  Cell cell;
};

Code doesNotFit(const Field& field) {
  return fail({.code = Code::InvalidValue,
               .message = "El valor no cabe en el campo " + std::string(field.label)});
}

Code startWrite(KeyedFile::State& state) {
  return state.store ? state.store->startWrite() : fail(Code::NotOpen);
}

// A closed file is reported as NotOpen before the current record is looked at.
Code startWriteOfCurrent(KeyedFile::State& state) {
  if (const Code code = startWrite(state); failed(code)) return code;
  return state.current.exists() ? Code::Ok : fail(Code::RecordNotFound);
}

Code writeOneRecord(Query& query) {
  if (const Code code = query.run(); failed(code)) return code;
  // An UPDATE or DELETE that matches no row still succeeds in SQLite, so the count of changed rows
  // is what shows that the record was missing or, under a watch, different.
  return query.rowsChanged() > 0 ? Code::Ok : fail(Code::RecordNotFound);
}

Code insert(KeyedFile::State& state, Row& row) {
  Store& store = *state.store;
  Query query = store.table().query(state.layout()->insertSql);
  if (const Code code = writeOneRecord(query.bind(row.cells)); failed(code)) return code;
  // SQLite chooses the row id, so it is known only now. The store and the current record both need
  // it, and neither is told of a record whose insertion failed.
  row.id = query.idAdded();
  store.noteAdded(row.id);
  state.current.take(row, store);
  return succeed();
}

// Reads the stored record into `incoming`, leaving the buffer and the current record as they are.
// Without a watch only a deletion is noticed; with one, a difference in any cell counts.
Code checkCurrentStands(KeyedFile::State& state) {
  const Row& current = state.current.row();
  if (const Code code = state.store->table().read(current.id, state.incoming); failed(code)) {
    return code;
  }
  const bool changed = state.current.watched() && state.incoming.cells != current.cells;
  return changed ? fail(Code::ChangedByAnotherStation) : succeed();
}

// Under a watch the statement itself compares, so no station can write between test and change.
Code update(KeyedFile::State& state, const std::vector<Change>& changes) {
  const std::vector<Layout::Column>& columns = state.layout()->columns;
  std::string sql;
  for (const Change& change : changes) append(sql, ", ", columns[change.field].name + " = ?");
  // For changes in columns A and B this gives "UPDATE @table SET A = ?, B = ? WHERE rowid = ?".
  sql = "UPDATE @table SET " + sql + " WHERE rowid = ?";
  if (state.current.watched()) {
    // IS lets two nulls match, where = would not. The + keeps the column from being used with an
    // index, so the row is found by its id.
    for (const Layout::Column& column : columns) sql += " AND +" + column.name + " IS ?";
  }

  Query query = state.store->table().query(sql);
  // The values must be bound in the order of the question marks: new values, row id, then the old
  // cells under a watch.
  for (const Change& change : changes) query.bind(change.cell);
  query.bind(state.current.row().id);
  if (state.current.watched()) query.bind(state.current.row().cells);
  return writeOneRecord(query);
}

}  // namespace

Code KeyedFile::add() {
  // Forgotten before anything can fail, so that no failure leaves the earlier record current.
  state_->current.forget();
  if (const Code code = startWrite(*state_); failed(code)) return code;
  Row& row = state_->incoming;
  row.cells.clear();
  for (const Field& field : fields()) {
    if (!storable(field.variable)) return doesNotFit(field);
    row.cells.push_back(cellOf(field.variable));
  }
  return insert(*state_, row);
}

Code KeyedFile::addCopyOf(const KeyedFile& source) {
  state_->current.forget();
  if (const Code code = startWrite(*state_); failed(code)) return code;
  if (!source.state().current.exists()) return fail(Code::RecordNotFound);
  const std::vector<Cell>& stored = source.state().current.row().cells;
  const Fields& offered = source.fields();
  Row& row = state_->incoming;
  row.cells.clear();
  auto alike = offered.begin();
  for (const Field& field : fields()) {
    // The search resumes at the last match, which is what demands the same order. If the source
    // has A, B, C and this file A, C, cells 0 and 2 are taken; if this file had C, A, the search
    // for A would start at C and end in InvalidFile.
    alike = std::ranges::find(alike, offered.end(), field.label, &Field::label);
    if (alike == offered.end()) return fail(Code::InvalidFile);
    row.cells.push_back(stored[alike - offered.begin()]);
  }
  if (const Code code = insert(*state_, row); failed(code)) return code;
  const std::vector<Cell>& added = state_->current.row().cells;
  // The buffer is filled only after the insertion, so a failure leaves it as it was.
  for (size_t i = 0; i < added.size(); ++i) load(added[i], fields()[i].variable);
  return Code::Ok;
}

Code KeyedFile::put() {
  if (const Code code = startWriteOfCurrent(*state_); failed(code)) return code;
  std::vector<Change> changes;
  for (size_t i = 0; i < fields().size(); ++i) {
    const Field& field = fields()[i];
    // Skipped before the test for fit, so an untouched field is neither written nor refused.
    if (holds(field.variable, state_->current.row().cells[i])) continue;
    if (!storable(field.variable)) return doesNotFit(field);
    changes.push_back({i, cellOf(field.variable)});
  }
  // With nothing to write, the record is still read, so that a deletion, or a change under a
  // watch, is reported as it would be by a real write.
  if (changes.empty()) return checkCurrentStands(*state_);

  const Code code = update(*state_, changes);
  // Under a watch, no row changed may mean deleted or altered, so a second look tells which.
  // Should the record match again by then, the answer is still ChangedByAnotherStation, because
  // nothing was written.
  if (code == Code::RecordNotFound && state_->current.watched()) {
    const Code stands = checkCurrentStands(*state_);
    return failed(stands) ? stands : fail(Code::ChangedByAnotherStation);
  }
  if (failed(code)) return code;
  Row& row = state_->current.written(*state_->store);
  // Brought up to date only after the statement succeeds, so that the next put() compares the
  // buffer with what the file now holds.
  for (Change& change : changes) row.cells[change.field] = std::move(change.cell);
  return succeed();
}

Code KeyedFile::remove() {
  if (const Code code = startWriteOfCurrent(*state_); failed(code)) return code;
  static const std::string sql = "DELETE FROM @table WHERE rowid = ?";
  Query query = state_->store->table().query(sql);
  if (const Code code = writeOneRecord(query.bind(state_->current.row().id)); failed(code)) {
    return code;
  }
  // The buffer is not cleared, so the deleted record's values can still be read from it.
  state_->current.written(*state_->store).id = 0;
  return succeed();
}

Code KeyedFile::removeAll() {
  if (const Code code = startWrite(*state_); failed(code)) return code;
  if (const Code code = state_->store->table().query("DELETE FROM @table").run(); failed(code)) {
    return code;
  }
  // Comes last, so that a failed deletion keeps the current record.
  state_->current.forget();
  return succeed();
}

bool KeyedFile::duplicates(const Key& key) {
  const Layout::Index& index = *state_->indexOf(&key);
  const bool blank = std::ranges::all_of(
      index.parts, [&](const Layout::Part& part) { return fields()[part.field].variable.empty(); });
  // A UniqueUnlessBlank key is exempt only when all its parts are blank; with one of two parts
  // filled it must still be unique.
  const bool unique = key.kind == Key::Unique || (key.kind == Key::UniqueUnlessBlank && !blank);
  if (!isOpen() || !unique) return false;
  const std::vector<Cell> wanted = state_->keyInBuffer(index);
  Query query = state_->store->table().query(index.findSql);
  // After a failed put() the search may find the current record itself, which is no duplicate, so
  // the row ids are compared.
  return !failed(query.bind(wanted).next()) && query.whole(0) != state_->current.row().id;
}

}  // namespace dialisis
