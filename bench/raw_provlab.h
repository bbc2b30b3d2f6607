// Whole INC 5.5 records in hand-written statements.
#pragma once

#include "bench/raw_sqlite.h"
#include "platform/dictionary/incentives.h"

// For a list of fields. Each begins with a comma.
#define AS_COLUMN(label, ...) "," #label
#define AS_PARAMETER(label, ...) ",?"
#define AS_VARIABLE(label, ...) , PAM5.label

namespace dialisis {

inline const std::string kSelect = "SELECT rowid" INC_FIELDS(AS_COLUMN) " FROM PROVLAB ";

// Steps a query that begins with kSelect, into PAM5. Gives the row id, or 0 at the end.
inline int64_t readRecord(RawStatement& query) {
  int64_t id = 0;
  query.next(id INC_FIELDS(AS_VARIABLE));
  return id;
}

}  // namespace dialisis
