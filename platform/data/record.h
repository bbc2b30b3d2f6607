// A record is a plain struct whose fields are declared once:
//
//   #define CAUSA_FIELDS(FIELD) FIELD(CODIGO, Decimal<7>) FIELD(CAUSA, Text<100>)
//   DECLARE_RECORD(CausaRecord, CAUSA_FIELDS);
//
// Field types: uint8_t, int16_t, int32_t, double, Decimal<D, P>, Date, Text<N> and Memo<N>.
#pragma once

#include <string_view>
#include <vector>

#include "platform/values/ref.h"

namespace dialisis {

struct Field {
  std::string_view label;
  Ref variable;
};
using Fields = std::vector<Field>;

// The values of a record's fields, in their order.
using RecordCopy = std::vector<Value>;
RecordCopy copyOf(const Fields& fields);
void restore(const Fields& fields, const RecordCopy& copy);

// Copies the fields that two records label alike, in any case. Pairs them once, to copy many times.
class FieldCopier {
 public:
  FieldCopier(const Fields& from, const Fields& to,
              const std::vector<std::string_view>& except = {});
  void copy() const;
  // The fields that it copies from.
  std::vector<Ref> sources() const;

 private:
  std::vector<std::pair<Ref, Ref>> pairs_;
};

}  // namespace dialisis

#define DIALISIS_MEMBER(label, ...) __VA_ARGS__ label{};
#define DIALISIS_FIELD(label, ...) {#label, label},
#define DECLARE_RECORD(Name, FIELDS)                                 \
  struct Name {                                                      \
    FIELDS(DIALISIS_MEMBER)                                          \
    ::dialisis::Fields fields() { return {FIELDS(DIALISIS_FIELD)}; } \
  }
