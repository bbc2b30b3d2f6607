// A text file of one line per record: Windows-1252 on disk, written with CR LF, read with CR LF or
// LF and with or without a last line end. Lines in the program are UTF-8.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/data/file.h"

namespace dialisis {

class LineFile : public File {
 public:
  // A line beyond this is InvalidValue, so that no file can exhaust the memory.
  static constexpr int kLongestLine = 16 << 20;

  LineFile(std::string label, std::string physicalName);
  // An outside file, by its path: reading it leaves no trace in its folder.
  explicit LineFile(const std::string& path);
  ~LineFile() override;

  // Reading needs no right to write.
  Code open() override;
  Code create() override;
  // Writes what is pending; call flush() first to learn whether that worked.
  void close() override;
  bool isOpen() const override;

  // Back to the first line.
  void start();
  // The whole line, without its line end; NoMoreRecords after the last.
  Code next(std::string& line);

  // Appends the line without its trailing blanks. Line ends inside it become blanks.
  Code add(std::string_view line);
  Code removeAll();
  // Puts every added line on the disk. Fails too when any add since the last flush failed.
  Code flush();

  int64_t byteSize() const;
  int64_t bytesRead() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace dialisis
