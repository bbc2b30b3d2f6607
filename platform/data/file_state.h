// What lies behind a KeyedFile, for the data layer's own use.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/current_record.h"
#include "platform/data/cursor.h"
#include "platform/data/keyed_file.h"

namespace dialisis {

struct KeyedFile::State {
  // Made at its first use, when all the keys have been declared.
  const std::shared_ptr<const Layout>& layout();
  // Null for file order. The key may be another handle's on the same file.
  const Layout::Index* indexOf(const Key* key);
  // The buffer's value of the key, as its index compares it.
  std::vector<Cell> keyInBuffer(const Layout::Index& index);

  // Ends every read: `incoming` goes to the buffer and becomes current, unless the read failed.
  Code finishRead(Code outcome);
  Code read(Cursor& cursor, bool forward);
  Code count(const Plan& plan, int64_t& records);

  const KeyedFile& file;
  const std::string prefix;
  const std::string table;
  const Fields fields;
  std::vector<const Key*> keys;
  std::shared_ptr<const Layout> madeLayout;

  // Null while the file is closed.
  std::shared_ptr<Store> store;
  CurrentRecord current;
  Row incoming;
  std::optional<Cursor> pass;
  // The ReadAhead objects alive, and the first block that the latest asked for.
  int readAheads = 0;
  size_t firstBlock = 0;
};

// Refuses a record for a value that a field cannot hold: "Registro N, campo X: why".
Code refuseValue(Code code, int64_t record, std::string_view label, const std::string& cause);

}  // namespace dialisis
