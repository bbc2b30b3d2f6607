/*
 * Compares a database file with the definitions that a Layout asks for, and creates or renews the
 * table and indexes to match. The work runs between the connection's begin() and end(). inspect()
 * reports what does not match, createTable() fills an empty file, and rebuildIndexes() renews a
 * table whose columns fit. They count on the table's definition being the first in the layout.
 */
#include "platform/data/schema.h"

#include <algorithm>
#include <span>

#include "platform/system/disk.h"

namespace dialisis {
namespace {

using Definitions = std::vector<Layout::Definition>;

// Pairs of texts, such as the name and SQL of each table.
Code readPairs(Connection& connection, const std::string& sql, Definitions& pairs) {
  const Statement statement = connection.prepare(sql);
  Query query(statement);
  Code code;
  while (!failed(code = query.next())) pairs.push_back({query.text(0), query.text(1)});
  return code == Code::NoMoreRecords ? Code::Ok : code;
}

// Views and virtual tables have no pages, so they cannot pose as the table.
Code readDefinitions(Connection& connection, Definitions& definitions) {
  return readPairs(connection, "SELECT name, sql FROM sqlite_schema WHERE rootpage > 0",
                   definitions);
}

// Compares the SQL letter by letter, so a definition that differs by one space counts as missing.
bool has(const Definitions& definitions, const Layout::Definition& wanted) {
  return std::ranges::find(definitions, wanted) != definitions.end();
}

// SQLite itself notices a missing page, but not a missing part of the last one.
Code checkSize(Connection& connection, const std::string& path) {
  const Statement statement = connection.prepare("PRAGMA page_size");
  Query pageSize(statement);
  if (const Code code = pageSize.next(); failed(code)) return code;
  const int64_t size = fileSize(path);
  // createTable() fills just an empty file, so empty here means not made yet, rather than damaged.
  if (size == 0) return fail(Code::FileNotFound);
  // With pages of 4096 bytes, 8192 is whole, while 10000 leaves 1808 over and is refused.
  return size % pageSize.whole(0) == 0 ? Code::Ok : fail(Code::InvalidFile);
}

Code checkColumns(Connection& connection, const Layout& layout, const Definitions& definitions,
                  bool otherColumns) {
  const auto isTable = [&](const auto& found) {
    return equalsIgnoringCase(found.name, layout.table);
  };
  if (std::ranges::none_of(definitions, isTable)) return fail(Code::InvalidFile);

  Definitions found;
  // hidden = 0 leaves out generated columns, so stored capitals and sort keys do not upset the
  // count below. readPairs() puts the column's type in `sql`.
  const std::string sql = "SELECT name, type FROM pragma_table_xinfo('" + layout.table +
                          "') WHERE hidden = 0 AND name <> '" + std::string(kIdColumn) + "'";
  if (const Code code = readPairs(connection, sql, found); failed(code)) return code;
  const auto isFound = [&](const Layout::Column& column) {
    return std::ranges::any_of(found, [&](const auto& other) {
      return equalsIgnoringCase(other.name, column.label) &&
             equalsIgnoringCase(other.sql, column.declaredType);
    });
  };
  // Preparing the last query proves that the table has a rowid, which plans order by and
  // renewTableSql() copies.
  const bool fit = (otherColumns || found.size() == layout.columns.size()) &&
                   std::ranges::all_of(layout.columns, isFound) &&
                   connection.prepare("SELECT rowid FROM " + quote(layout.table));
  return fit ? Code::Ok : fail(Code::InvalidFile);
}

// Inside a transaction, so that no other station changes the file between one look and the next.
Code checkTable(Connection& connection, const Layout& layout, const std::string& path,
                Definitions& found, bool otherColumns = false) {
  if (const Code code = readDefinitions(connection, found); failed(code)) return code;
  if (const Code code = checkSize(connection, path); failed(code)) return code;
  // Ok covers two cases, the exact table or merely fitting columns; callers tell them apart by
  // looking for the first definition in `found`.
  return has(found, layout.definitions.front())
             ? Code::Ok
             : checkColumns(connection, layout, found, otherColumns);
}

// The columns that the keys need can only be had in a new table.
std::string renewTableSql(const Layout& layout) {
  const std::string table = quote(layout.table);
  const std::string columns = "rowid," + layout.fieldList;
  // Renaming the table renames its row in sqlite_sequence too. That row is copied before the
  // records, so an id once given is not given again: if ids went up to 9 and the last record left
  // is 7, the next is still 10.
  return "ALTER TABLE " + table + " RENAME TO _old;" + layout.definitions.front().sql +
         "; INSERT INTO sqlite_sequence SELECT '" + layout.table +
         "', seq FROM sqlite_sequence WHERE name = '_old'; INSERT INTO " + table + " (" + columns +
         ") SELECT " + columns + " FROM _old; DROP TABLE _old;";
}

}  // namespace

Code inspect(Connection& connection, const Layout& layout, const std::string& path,
             bool otherColumns) {
  Definitions found;
  if (const Code code = connection.begin(false); failed(code)) return code;
  if (const Code code = connection.end(checkTable(connection, layout, path, found, otherColumns));
      failed(code)) {
    return code;
  }
  const auto isFound = [&](const auto& wanted) { return has(found, wanted); };
  return std::ranges::all_of(layout.definitions, isFound) ? Code::Ok
                                                          : fail(Code::KeysNeedRebuilding);
}

Code createTable(Connection& connection, const Layout& layout, const std::string& path) {
  if (const Code code = connection.begin(true); failed(code)) return code;
  // Looked at inside the transaction, as another station may have filled the file first. What it
  // holds is not examined here; inspect() does that.
  if (fileSize(path) > 0) {
    connection.rollBack();
    return Code::Ok;
  }
  std::string script;
  for (const auto& definition : layout.definitions) script += definition.sql + ";";
  return connection.end(connection.run(script));
}

Code rebuildIndexes(Connection& connection, const Layout& layout, const std::string& path) {
  Definitions found;
  if (const Code code = connection.begin(true); failed(code)) return code;
  // otherColumns stays false, since renewing copies just the layout's fields and would lose any
  // others with the old table.
  if (const Code code = checkTable(connection, layout, path, found); failed(code)) {
    return connection.end(code);
  }
  // Renewal must come before the indexes: those of the old table keep their names until DROP TABLE
  // removes them, and the new ones need the new table's columns.
  std::string script = has(found, layout.definitions.front()) ? "" : renewTableSql(layout);
  for (const auto& index : std::span(layout.definitions).subspan(1)) {
    script += "DROP INDEX IF EXISTS " + quote(index.name) + ";" + index.sql + ";";
  }
  return connection.end(connection.run(script));
}

}  // namespace dialisis
