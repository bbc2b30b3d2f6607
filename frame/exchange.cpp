#include "frame/exchange.h"

#include "platform/dictionary/globals.h"
#include "platform/system/disk.h"
#include "platform/windows/message.h"

namespace dialisis {

std::string exchangePath(std::string_view folder, std::string_view name) {
  const std::string path = joinPath(GLO.PathArchivos, folder);
  return resolvePath(name.empty() ? path : joinPath(path, name));
}

void makeExchangeFolder(std::string_view folder, std::string failureText) {
  if (failed(makeFolder(exchangePath(folder)))) message(std::move(failureText));
}

Code rebuild(LineFile& workFile, const std::vector<std::string>& lines) {
  if (const Code code = workFile.removeAll(); failed(code)) return code;
  for (const std::string& line : lines) {
    if (const Code code = workFile.add(line); failed(code)) return code;
  }
  return workFile.flush();
}

Code publish(LineFile& workFile, const std::vector<std::string>& lines, std::string_view target) {
  if (const Code code = rebuild(workFile, lines); failed(code)) return code;
  return replaceFile(target, [&](const std::string& path) {
    LineFile copy(path);
    if (failed(copy.create()) || failed(copy.open())) return lastError().code;
    return rebuild(copy, lines);
  });
}

}  // namespace dialisis
