/*
 * Saves and puts back the values of a record's fields, and copies between two records through
 * pairs of fields found once by label.
 */
#include "platform/data/record.h"

#include <algorithm>

namespace dialisis {

RecordCopy copyOf(const Fields& fields) {
  RecordCopy copy;
  copy.reserve(fields.size());
  for (const Field& field : fields) copy.push_back(field.variable.get());
  return copy;
}

void restore(const Fields& fields, const RecordCopy& copy) {
  // Goes by position: a copy with too few values throws at the first one missing, after the fields
  // before it have been restored.
  for (size_t i = 0; i < fields.size(); ++i) fields[i].variable.restore(copy.at(i));
}

FieldCopier::FieldCopier(const Fields& from, const Fields& to,
                         const std::vector<std::string_view>& except) {
  for (const Field& target : to) {
    const auto alike = [&](std::string_view label) {
      return equalsIgnoringCase(label, target.label);
    };
    const auto source = std::ranges::find_if(from, alike, &Field::label);
    if (source != from.end() && std::ranges::none_of(except, alike)) {
      pairs_.emplace_back(source->variable, target.variable);
    }
  }
}

void FieldCopier::copy() const {
  for (const auto& [from, to] : pairs_) {
    const Value value = from.get();
    // Fields of the same type are restored directly. Others go through set(), and a value that it
    // refuses is restored all the same.
    if (from.type() == to.type() || !to.set(value)) to.restore(value);
  }
}

std::vector<Ref> FieldCopier::sources() const {
  std::vector<Ref> fields;
  for (const auto& [from, to] : pairs_) fields.push_back(from);
  return fields;
}

}  // namespace dialisis
