#pragma once

#include <string>
#include <string_view>

namespace dialisis {

// A new empty data folder, which is the current folder and GLO.PathArchivos while it lives.
class DataFolder {
 public:
  DataFolder();
  DataFolder(const DataFolder&) = delete;
  ~DataFolder();

  const std::string& path() const { return path_; }

 private:
  std::string previous_;
  std::string path_;
};

// A product of this build, such as "bin/dialisis-demo".
std::string builtFile(const std::string& path);

// Bytes as they are on the disk; empty when there is no such file.
std::string readBytes(const std::string& path);
void writeBytes(const std::string& path, std::string_view bytes);

}  // namespace dialisis
