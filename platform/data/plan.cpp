/*
 * Picks the index that reads filtered records in key order and writes the SELECTs that go on from
 * a place in that order. The constructor settles the index, the columns left to order by and
 * whether the id follows them; later calls rely on that choice. A place's values follow `columns_`
 * and then the id, which is also how selectSql() numbers its parameters.
 */
#include "platform/data/plan.h"

#include <algorithm>
#include <span>

namespace dialisis {
namespace {

using Parts = std::span<const Layout::Part>;

Parts partsOf(const Layout::Index* order) { return order ? Parts(order->parts) : Parts(); }

bool hasField(Parts parts, size_t field) {
  return std::ranges::count(parts, field, &Layout::Part::field) > 0;
}

// Stops at the first part without a pin, since an index seeks by its leading columns: with pins on
// the first and third of three parts the answer is 1.
size_t leadingPins(const Layout::Index& index, const Condition& condition) {
  const auto isPinned = [&](const Layout::Part& part) { return condition.pinOf(part.field); };
  return std::ranges::find_if_not(index.parts, isPinned) - index.parts.begin();
}

}  // namespace

Plan::Plan(const Layout& layout, const Layout::Index* order, Condition condition)
    : layout_(layout),
      order_(order),
      condition_(std::move(condition)),
      byId_(!order || order->kind != Key::Unique) {
  chooseIndex();
}

// The key's own index always serves; one that seeks by more of the filter's fields is better.
void Plan::chooseIndex() {
  const auto consider = [&](const Layout::Index& index) {
    const size_t pinned = leadingPins(index, condition_);
    std::vector<Layout::Part> columns;
    // The key's own index is taken even with no pins; another needs strictly more than the best so
    // far, so a tie keeps the earlier one. Without a key the index may stay null, and the table is
    // then read by rowid.
    if ((&index == order_ ? !index_ : pinned > pinnedParts_) && serves(index, columns)) {
      index_ = &index;
      pinnedParts_ = pinned;
      columns_ = std::move(columns);
    }
  };
  if (order_) consider(*order_);
  for (const Layout::Index& index : layout_.indexes) consider(index);
}

// Whether the index, after its pinned parts, has the wanted order. A pinned field orders nothing.
bool Plan::serves(const Layout::Index& index, std::vector<Layout::Part>& columns) const {
  const Parts rest = Parts(index.parts).subspan(leadingPins(index, condition_));
  // Ordering by NAME with WARD pinned, an index on (WARD, NAME) leaves NAME after its pins, equal
  // to the wanted columns, so it serves and beats an index on NAME alone.
  for (const Layout::Part& part : partsOf(order_)) {
    if (!condition_.pinOf(part.field) || hasField(rest, part.field)) columns.push_back(part);
  }
  // A unique index with all its parts pinned finds at most one record, which is in any order.
  const bool singleRecord = rest.empty() && index.kind == Key::Unique;
  return singleRecord || std::ranges::equal(columns, rest);
}

Place Plan::placeBefore(const std::vector<Value>& values) const {
  const Parts parts = partsOf(order_);
  std::vector<Cell> key;
  for (size_t i = 0; i < std::min(values.size(), parts.size()); ++i) {
    key.push_back(cellOf(values[i], layout_.columns[parts[i].field].type));
  }
  return placeOfKey(std::move(key), 0, {.includedBackward = false});
}

Place Plan::placeOf(const Position& position, bool included) const {
  if (position.empty()) return {};
  std::vector<Cell> key;
  for (const Layout::Part& part : partsOf(order_)) {
    // A position holds its key values in the order of layout_.keyFields, not in that of this key's
    // parts.
    const auto keyField = std::ranges::find(layout_.keyFields, part.field);
    key.push_back(position.key.at(keyField - layout_.keyFields.begin()));
  }
  return placeOfKey(std::move(key), position.row, {{}, included, included});
}

Place Plan::placeOfKey(std::vector<Cell> key, int64_t id, Place place) const {
  for (size_t i = 0; i < key.size(); ++i) {
    const Layout::Part& part = order_->parts[i];
    Cell cell = layout_.comparable(part.field, std::move(key[i]));
    if (hasField(columns_, part.field)) {
      place.values.push_back(std::move(cell));
      continue;
    }
    // A key that the filter excludes lies before or after all the records that match it so far.
    const auto side = compare(cell, parameters()[condition_.pinOf(part.field)->parameter]);
    // With an ascending part pinned to 5, a key value of 3 gives side < 0: the matching records
    // lie ahead, so forward includes them and backward does not. A value of 8 gives the reverse,
    // and a descending part swaps the two.
    if (side != 0) {
      place.includedForward = (side < 0) != part.descending;
      place.includedBackward = !place.includedForward;
      return place;
    }
  }
  // The id goes after the complete key, as rowid is the last ordering column.
  if (byId_ && id != 0) place.values.emplace_back(id);
  return place;
}

void Plan::moveTo(const Row& row, Place& place) const {
  place.values.clear();
  for (const Layout::Part& part : columns_) {
    place.values.push_back(layout_.comparable(part.field, row.cells[part.field]));
  }
  if (byId_) place.values.emplace_back(row.id);
  // Excluded both ways, so that reading on in either direction does not return the same record.
  place.includedForward = place.includedBackward = false;
}

std::string Plan::pinSql(const Condition::Pin& pin) const {
  return layout_.columns[pin.field].compared + " = " + parameterSql(pin.parameter);
}

std::string Plan::columnSql(size_t column) const {
  return column < columns_.size() ? layout_.columns[columns_[column].field].compared : "rowid";
}

bool Plan::descends(size_t column) const {
  return column < columns_.size() && columns_[column].descending;
}

const std::string& Plan::selectSql(bool forward, size_t depth, bool included) {
  std::string& sql = selects_[{forward, depth, included}];
  if (!sql.empty()) return sql;

  std::string where = condition_.sql, orderBy;
  for (size_t i = 0; i < pinnedParts_; ++i) {
    append(where, " AND ", pinSql(*condition_.pinOf(index_->parts[i].field)));
  }
  // Columns before the one at `depth` - 1 are held equal, and that one is compared. For an
  // ascending CODE, a descending DAY and the id, forward at depth 2 gives CODE = ? AND DAY < ?,
  // ordered by DAY DESC, rowid. Depths 3, 2 and 1 in turn cover what follows a full place.
  for (size_t i = 0; i < columns_.size() + byId_; ++i) {
    const bool rising = forward != descends(i);
    const std::string beyond = std::string(rising ? " >" : " <") + (included ? "= " : " ");
    if (i < depth) {
      append(
          where, " AND ",
          columnSql(i) + (i + 1 < depth ? " = " : beyond) + parameterSql(parameters().size() + i));
    }
    if (i + 1 >= depth) append(orderBy, ", ", columnSql(i) + (rising ? "" : " DESC"));
  }
  sql = "SELECT @row FROM @table " + (index_ ? "INDEXED BY " + index_->name : "NOT INDEXED");
  if (!where.empty()) sql += " WHERE " + where;
  if (!orderBy.empty()) sql += " ORDER BY " + orderBy;
  return sql;
}

std::string Plan::countSql() const {
  std::string where = condition_.sql;
  for (const Condition::Pin& pin : condition_.pins) append(where, " AND ", pinSql(pin));
  return "SELECT count(*) FROM @table" + (where.empty() ? "" : " WHERE " + where);
}

}  // namespace dialisis
