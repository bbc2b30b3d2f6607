/*
 * Turns a keyed file's fields and keys into the table, indexes and statements that SQLite is
 * given. The constructor works in a fixed order: columns, then key fields, whose texts get a
 * stored sort column, then the definitions, which read what the earlier steps left in the layout.
 * Texts are compared by sort key, in SQL through `compared` and in the program through
 * comparable(), so the two must agree.
 */
#include "platform/data/layout.h"

#include <algorithm>

#include "platform/data/spanish_order.h"

namespace dialisis {
namespace {

bool isText(const Layout::Column& column) { return column.type == Ref::Type::Text; }

std::string declaredType(Ref field) {
  switch (field.type()) {
    case Ref::Type::Text:
    case Ref::Type::Date: return "TEXT";
    case Ref::Type::Real:
    case Ref::Type::Decimal: return "NUMERIC";
    default: return "INTEGER";
  }
}

std::string blankOf(const Layout::Column& column) {
  return column.declaredType == "TEXT" ? "''" : "0";
}

// Finds a field by its variable, not by its label. A variable that the file lacks gives an index
// one past the last field, which columns.at() in the constructor refuses before addIndex() uses it
// unchecked.
std::vector<Layout::Part> partsOf(const Key& key) {
  const Fields& fields = key.file.fields();
  std::vector<Layout::Part> parts;
  for (const KeyPart& part : key.parts) {
    const auto field = std::ranges::find_if(fields, [&](const Field& candidate) {
      return candidate.variable.sameVariable(part.field);
    });
    parts.push_back({static_cast<size_t>(field - fields.begin()), part.descending});
  }
  return parts;
}

// The defaults also stand in for a NULL that another program writes.
Layout::Definition tableDefinition(const Layout& layout) {
  std::string sql;
  for (const Layout::Column& column : layout.columns) {
    sql += column.name + " " + column.declaredType + " NOT NULL ON CONFLICT REPLACE DEFAULT " +
           blankOf(column) + ",\n  ";
  }
  const std::string id(kIdColumn);
  // The check keeps 0 from being an id, since Plan::placeOfKey() takes 0 for no id.
  sql += id + " INTEGER PRIMARY KEY AUTOINCREMENT CHECK (" + id + " > 0)";
  for (const size_t field : layout.keyFields) {
    const Layout::Column& column = layout.columns[field];
    if (!isText(column)) continue;
    const std::string capitals = quote("_upper_" + column.label);
    sql += ",\n  " + capitals + " TEXT AS (" + capitalsSql(column.name) + ") VIRTUAL";
    sql += ",\n  " + column.compared + " TEXT AS (" + sortKeySql(capitals) + ") STORED";
  }
  return {layout.table, "CREATE TABLE " + quote(layout.table) + " (\n  " + sql + ")"};
}

void addIndex(Layout& layout, const Key& key) {
  const std::string name = layout.table + "_" + key.label;
  Layout::Index index{quote(name), key.kind, partsOf(key)};
  std::string columns, equal, notBlank;
  for (const Layout::Part& part : index.parts) {
    const Layout::Column& column = layout.columns[part.field];
    append(columns, ", ", column.compared + (part.descending ? " DESC" : ""));
    append(equal, " AND ", column.compared + " = ?");
    // Joined by OR, so a key escapes uniqueness just when all its parts are blank: for a text NAME
    // and a number CODE the guard covers rows where "_sort_NAME" <> '' OR "CODE" <> 0.
    append(notBlank, " OR ", column.compared + " <> " + blankOf(column));
  }
  // Names the index over all rows, because the partial one made below lacks the blank keys. Takes
  // one value per part, in part order.
  index.findSql =
      "SELECT @row FROM @table INDEXED BY " + index.name + " WHERE " + equal + " ORDER BY rowid";

  const std::string on = " ON " + quote(layout.table) + " (" + columns + ")";
  const std::string create = key.kind == Key::Unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ";
  layout.definitions.push_back({name, create + index.name + on});
  if (key.kind == Key::UniqueUnlessBlank) {
    const std::string guard = name + "_unique";
    layout.definitions.push_back(
        {guard, "CREATE UNIQUE INDEX " + quote(guard) + on + " WHERE " + notBlank});
  }
  layout.indexes.push_back(std::move(index));
}

}  // namespace

Layout::Layout(const KeyedFile& file) : table(file.table()) {
  std::string parameters;
  for (const auto& [label, variable] : file.fields()) {
    const std::string name = quote(label);
    columns.push_back({std::string(label), variable.type(), variable, name, declaredType(variable),
                       variable.isText() ? "sort_key(" + name + ")" : name});
    append(fieldList, ",", name);
    append(parameters, ",", "?");
  }
  insertSql = "INSERT INTO @table (@fields) VALUES (" + parameters + ")";

  for (const Key* key : file.keys()) {
    for (const Part& part : partsOf(*key)) {
      // A field that two keys share is listed once; Plan::placeOf() finds a position's values by
      // their place in this list.
      if (std::ranges::count(keyFields, part.field) == 0) keyFields.push_back(part.field);
      Column& column = columns.at(part.field);
      // Until here a text compares through a call of sort_key(). A key's text now does so through
      // its stored column, which the table and index definitions below must both name.
      if (isText(column)) column.compared = quote("_sort_" + column.label);
    }
  }
  definitions.push_back(tableDefinition(*this));
  for (const Key* key : file.keys()) addIndex(*this, *key);
}

Cell Layout::comparable(size_t field, Cell cell) const {
  if (!isText(columns[field])) return cell;
  if (const auto* text = std::get_if<std::string>(&cell)) return sortKey(*text);
  if (const auto* blob = std::get_if<Blob>(&cell)) return sortKey(blob->bytes);
  // A text field's cell that holds neither a string nor a blob passes unchanged.
  return cell;
}

std::string quote(std::string_view name) { return '"' + std::string(name) + '"'; }

void append(std::string& list, std::string_view separator, std::string_view item) {
  if (!list.empty()) list += separator;
  list += item;
}

}  // namespace dialisis
