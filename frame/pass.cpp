#include "frame/pass.h"

#include "platform/windows/runtime.h"

namespace dialisis {

Code forEachRecord(KeyedFile& file, const Key* order, const Filter& filter,
                   const RecordStep& step) {
  const ReadAhead stream(file);
  View view(file);
  Code code = view.open(order, filter);
  while (!failed(code)) {
    code = view.next();
    if (code == Code::NoMoreRecords) return succeed();
    if (!failed(code)) code = step();
    yield();
  }
  return code;
}

Code lookUpIfThere(const Key& key, const std::vector<Value>& values) {
  const Code code = key.file.lookUp(key, values);
  return code == Code::RecordNotFound ? succeed() : code;
}

}  // namespace dialisis
