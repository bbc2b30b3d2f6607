/*
 * Walks the records of a keyed file or the lines of a text file and hands each to a step, with a
 * Code as the only way to stop early. The end of the data becomes success, so a caller sees a
 * failure only from a read or from its own step. Record reads can also check the stored values of
 * chosen fields; takenOf and sameFieldsIn work out such lists of fields for a file or for a second
 * handle of it.
 */
#include "frame/pass.h"

#include <algorithm>

#include "platform/windows/runtime.h"

namespace dialisis {

Code forEachRecord(KeyedFile& file, const Key* order, const Filter& filter, const RecordStep& step,
                   const std::vector<Ref>& taken) {
  const ReadAhead stream(file);
  View view(file);
  Code code = view.open(order, filter);
  for (int64_t record = 1; !failed(code); ++record) {
    code = view.next();
    if (code == Code::NoMoreRecords) return succeed();
    if (!failed(code) && !taken.empty() && failed(file.checkStored(taken, record))) {
      // cannotRead() takes the check's message from lastError() before fail() records the new
      // error. The step is then skipped for this record.
      code = fail({Code::InvalidValue, cannotRead(file)});
    }
    if (!failed(code)) code = step();
    yield();
  }
  return code;
}

std::vector<Ref> takenOf(const KeyedFile& file, const std::vector<Ref>& taken) {
  std::vector<Ref> own;
  for (const Field& field : file.fields()) {
    if (std::ranges::any_of(taken, [&](Ref ref) { return ref.sameVariable(field.variable); })) {
      own.push_back(field.variable);
    }
  }
  // With fields A, B and C, a `taken` of B and a foreign X gives B alone; a `taken` of X alone
  // gives A, B and C.
  if (!own.empty()) return own;
  for (const Field& field : file.fields()) own.push_back(field.variable);
  return own;
}

std::vector<Ref> sameFieldsIn(const KeyedFile& handle, const KeyedFile& file,
                              const std::vector<Ref>& taken) {
  std::vector<Ref> same;
  for (size_t i = 0; i < file.fields().size(); ++i) {
    const Ref field = file.fields()[i].variable;
    if (std::ranges::any_of(taken, [&](Ref ref) { return ref.sameVariable(field); })) {
      // Fields are matched by place, so both handles must list them in the same order. A shorter
      // handle makes at() throw.
      same.push_back(handle.fields().at(i).variable);
    }
  }
  return same;
}

std::string cannotRead(const KeyedFile& file) {
  return "No se pudo leer el archivo " + file.label() + "|" + lastError().message;
}

Code lookUpIfThere(const Key& key, const std::vector<Value>& values,
                   const std::vector<Ref>& taken) {
  // Without `taken` a found record is not checked, and its code goes straight back.
  const Code code = key.file.lookUp(key, values);
  if (code == Code::RecordNotFound) return succeed();
  if (failed(code) || taken.empty()) return code;
  if (!failed(key.file.checkStored(taken, key.file.position().row))) return succeed();
  return fail({Code::InvalidValue, cannotRead(key.file)});
}

Code forEachLine(LineFile& file, const std::function<Code(std::string& line)>& step) {
  std::string line;
  // The yield stands in the loop's increment, so it runs between lines and not after the last one
  // or a failure.
  for (file.start();; yield()) {
    Code code = file.next(line);
    if (code == Code::NoMoreRecords) return succeed();
    if (!failed(code)) code = step(line);
    if (failed(code)) return code;
  }
}

}  // namespace dialisis
