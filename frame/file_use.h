#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/data/file.h"

namespace dialisis {

using Files = std::vector<std::reference_wrapper<File>>;

inline Files including(File& file, Files others) {
  others.push_back(file);
  return others;
}

// One procedure's use of shared files. The first user of a file opens it and the last closes it.
class FileUse {
 public:
  FileUse(const Files& files);
  FileUse(std::initializer_list<std::reference_wrapper<File>> files) : FileUse(Files(files)) {}

  // Taking a file that this use already has, or releasing one that it lacks, does nothing.
  void take(File& file);
  void release(File& file);
  // Runs `action` without the file, to remove or replace it, and takes it again. lastError() is
  // left as the action left it.
  Code without(File& file, const std::function<Code()>& action);

 private:
  struct Release {
    void operator()(File* file) const;
  };
  std::vector<std::unique_ptr<File, Release>> taken_;
};

}  // namespace dialisis
