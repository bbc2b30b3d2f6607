/*
 * Supplies the steps that a keyed file's reads share: finding a key's index, turning the buffer
 * into comparable cells, and finishing a read. A row lands in `incoming` first and reaches the
 * buffer through finishRead().
 */
#include "platform/data/file_state.h"

#include <algorithm>

namespace dialisis {

const std::shared_ptr<const Layout>& KeyedFile::State::layout() {
  if (!madeLayout) madeLayout = std::make_shared<Layout>(file);
  return madeLayout;
}

const Layout::Index* KeyedFile::State::indexOf(const Key* key) {
  if (!key) return nullptr;
  const std::vector<const Key*>& declared = key->file.keys();
  // The key's place among the declared keys is also its index's place in the layout. A key that is
  // not found gives the end position, for which at() throws.
  return &layout()->indexes.at(std::ranges::find(declared, key) - declared.begin());
}

std::vector<Cell> KeyedFile::State::keyInBuffer(const Layout::Index& index) {
  std::vector<Cell> key;
  key.reserve(index.parts.size());
  for (const Layout::Part& part : index.parts) {
    key.push_back(layout()->comparable(part.field, cellOf(fields[part.field].variable)));
  }
  return key;
}

Code KeyedFile::State::finishRead(Code outcome) {
  if (failed(outcome)) {
    current.forget();
    return outcome;
  }
  // Reached only on success, so a failed read may have used `incoming` but has not touched the
  // buffer.
  for (size_t i = 0; i < fields.size(); ++i) load(incoming.cells[i], fields[i].variable);
  current.take(incoming, *store);
  return succeed();
}

Code KeyedFile::State::read(Cursor& cursor, bool forward) {
  if (!store) return fail(Code::NotOpen);
  return finishRead(cursor.read(*store, forward, readAheads > 0 ? firstBlock : 0, incoming));
}

Code KeyedFile::State::count(const Plan& plan, int64_t& records) {
  if (!store) return fail(Code::NotOpen);
  Query query = store->table().query(plan.countSql());
  if (const Code code = query.bind(plan.parameters()).next(); failed(code)) return code;
  records = query.whole(0);
  return succeed();
}

}  // namespace dialisis
