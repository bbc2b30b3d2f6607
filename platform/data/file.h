#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/system/error.h"

namespace dialisis {

// What keyed files and line files have in common: enough to open, create and close either.
class File {
 public:
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  virtual ~File() = default;

  // The name that warnings give it, such as "Pacientes".
  const std::string& label() const { return label_; }
  // Relative to the current folder, unless it is a whole path.
  const std::string& physicalName() const { return physicalName_; }
  // Only while it is closed.
  void setPhysicalName(std::string name) { physicalName_ = std::move(name); }

  // Answers FileNotFound, Locked, KeysNeedRebuilding, InvalidFile or AlreadyOpen, among others. An
  // open file is in use: no station can remove or replace it.
  virtual Code open() = 0;
  // As open(), but waits up to `patience` for another station that holds the file.
  virtual Code openWaiting(std::chrono::milliseconds) { return open(); }
  // Makes the file, empty and closed. One that exists, perhaps made this moment by another station,
  // is left as it is.
  virtual Code create() = 0;
  virtual Code rebuildKeys() { return succeed(); }
  virtual void close() = 0;
  virtual bool isOpen() const = 0;

  // How many procedures of the process are using it.
  int32_t openCounter = 0;

 protected:
  File(std::string label, std::string physicalName)
      : label_(std::move(label)), physicalName_(std::move(physicalName)) {}

 private:
  std::string label_;
  std::string physicalName_;
};

}  // namespace dialisis
