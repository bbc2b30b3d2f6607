/*
 * Gives tests a throwaway current folder and plain access to the bytes of files.
 */
#include "tests/support/folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/dictionary/globals.h"

namespace dialisis {

namespace fs = std::filesystem;

DataFolder::DataFolder()
    : previous_(fs::current_path()), path_(fs::temp_directory_path() / "dialisis-XXXXXX") {
  // mkdtemp writes the final name over the X's in path_ itself.
  if (!mkdtemp(path_.data())) std::abort();
  fs::current_path(path_);
  GLO.PathArchivos = path_;
}

DataFolder::~DataFolder() {
  // Errors are swallowed because an exception leaving a destructor would end the program.
  std::error_code ignored;
  fs::current_path(previous_, ignored);
  fs::remove_all(path_, ignored);
}

std::string builtFile(const std::string& path) {
  // Two levels up from the running test: from /b/tests/x to /b.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / path;
}

std::string readBytes(const std::string& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

void writeBytes(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace dialisis
