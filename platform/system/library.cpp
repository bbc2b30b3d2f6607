#include "platform/system/library.h"

#include <filesystem>

#include "platform/system/disk.h"
#include "platform/system/os.h"

namespace dialisis {

Code Library::load(std::string_view path) {
  if (!fileExists(path)) return fail(Code::FileNotFound);
  std::string cause;
  handle_ = os::loadLibrary(resolvePath(path), cause);
  return handle_ ? succeed() : failBecause("No se pudo cargar la biblioteca: " + cause);
}

void* Library::find(std::string_view name) const {
  return handle_ ? os::findSymbol(handle_, std::string(name)) : nullptr;
}

std::string programFolder() {
  return std::filesystem::path(os::executablePath()).parent_path().string();
}

}  // namespace dialisis
