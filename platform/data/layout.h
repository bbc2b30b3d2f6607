// What a keyed file's declaration means in SQL. Fields and keys go by their place in it.
#pragma once

#include <string>
#include <vector>

#include "platform/data/keyed_file.h"

namespace dialisis {

struct Layout {
  explicit Layout(const KeyedFile& file);

  struct Column {
    std::string label;
    Ref::Type type;
    // The record's field, for its type and width.
    Ref field;
    // Quoted.
    std::string name;
    std::string declaredType;
    // What keys and filters compare: for a text, its sort key.
    std::string compared;
  };

  struct Part {
    size_t field;
    bool descending;
    bool operator==(const Part&) const = default;
  };

  struct Index {
    // Quoted.
    std::string name;
    Key::Kind kind;
    std::vector<Part> parts;
    // Selects the records that have one value of the key, oldest first.
    std::string findSql;
  };

  // A table or index, spelled as SQLite keeps it.
  struct Definition {
    std::string name;
    std::string sql;
    bool operator==(const Definition&) const = default;
  };

  // The cell as keys and filters compare it.
  Cell comparable(size_t field, Cell cell) const;

  std::string table;
  std::vector<Column> columns;
  std::vector<Index> indexes;
  // The fields that some key has.
  std::vector<size_t> keyFields;
  // The columns' names, between commas.
  std::string fieldList;
  std::string insertSql;
  // The table, then its indexes.
  std::vector<Definition> definitions;
};

// The column that holds a record's id.
inline constexpr std::string_view kIdColumn = "_id";

std::string quote(std::string_view name);
// Adds `item` to a list whose items `separator` parts.
void append(std::string& list, std::string_view separator, std::string_view item);

}  // namespace dialisis
