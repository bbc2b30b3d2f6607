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

Code forEachLine(LineFile& file, const std::function<Code(std::string& line)>& step) {
  std::string line;
  for (file.start();; yield()) {
    Code code = file.next(line);
    if (code == Code::NoMoreRecords) return succeed();
    if (!failed(code)) code = step(line);
    if (failed(code)) return code;
  }
}

}  // namespace dialisis
