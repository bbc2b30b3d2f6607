// How the main program reaches the module.
#pragma once

#include <string>
#include <string_view>

#include "platform/system/error.h"

namespace dialisis {

// A dynamic library. It stays loaded until the process ends, since threads may be running its code.
class Library {
 public:
  Code load(std::string_view path);
  // What the library exports under that C name; null when it has none or is not loaded.
  void* find(std::string_view name) const;

 private:
  void* handle_ = nullptr;
};

// The folder of the running executable.
std::string programFolder();

}  // namespace dialisis
