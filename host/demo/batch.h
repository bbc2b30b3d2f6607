#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/data/transaction.h"

namespace dialisis::demo {

// Creates keyed files and fills them in one transaction. After a failure it does nothing more, so
// that commit() and lastError() tell the first cause.
class Batch {
 public:
  explicit Batch(std::vector<std::reference_wrapper<KeyedFile>> files);
  ~Batch();

  // Adds the file's buffer and clears it for the next record.
  void add(KeyedFile& file);
  // Adds a record for each of `entries`, which have a code and a name.
  void addEntries(KeyedFile& file, auto& code, TextValue& name, const auto& entries) {
    for (const auto& entry : entries) {
      code = entry.code;
      name.assign(entry.name);
      add(file);
    }
  }
  Code commit();

 private:
  Code begin();

  std::vector<std::reference_wrapper<KeyedFile>> files_;
  Transaction transaction_;
  Code code_;
};

// Makes a new line file.
Code writeLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace dialisis::demo
