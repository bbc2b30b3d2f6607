// The four fields by which files know a patient.
#pragma once

#include <vector>

#include "platform/data/keyed_file.h"

namespace dialisis {

#define IDENTIDAD_FIELDS(FIELD)   \
  FIELD(CodigoMutual, int16_t)    \
  FIELD(NroAfiliado, Decimal<15>) \
  FIELD(Letra, Text<3>)           \
  FIELD(CodigoCentro, int16_t)

// The values of the four, in that order, with which a key made by identityKey begins.
using Identity = std::vector<Value>;

template <class Record>
Identity identityOf(const Record& record) {
  return {record.CodigoMutual, record.NroAfiliado, record.Letra, record.CodigoCentro};
}

// The four fields themselves, as a pass names what it takes of a record.
template <class Record>
std::vector<Ref> identityFields(Record& record) {
  return {record.CodigoMutual, record.NroAfiliado, record.Letra, record.CodigoCentro};
}

// The parts of a key: insurer, affiliate number, letter and centre, and then `rest`.
template <class Record>
std::vector<KeyPart> identityKey(Record& record, const std::vector<KeyPart>& rest = {}) {
  std::vector<KeyPart> parts = {record.CodigoMutual, record.NroAfiliado, record.Letra,
                                record.CodigoCentro};
  parts.insert(parts.end(), rest.begin(), rest.end());
  return parts;
}

}  // namespace dialisis
