/*
 * Creates, opens and fills files for the demonstration, stopping at the first failure. A Batch
 * opens its files before it starts the transaction over them, then add() keeps the first failure
 * in code_ for commit() to return.
 */
#include "host/demo/batch.h"

#include "platform/data/line_file.h"

namespace dialisis::demo {
namespace {

Code createAndOpen(File& file) {
  const Code code = file.create();
  return failed(code) ? code : file.open();
}

}  // namespace

// code_ is declared last, so begin() finds files_ and transaction_ already constructed; moving it
// up in the class would break that.
Batch::Batch(std::vector<std::reference_wrapper<KeyedFile>> files)
    : files_(std::move(files)), code_(begin()) {}

Batch::~Batch() {
  // Rolled back while the files are still open.
  transaction_.rollBack();
  for (KeyedFile& file : files_) file.close();
}

Code Batch::begin() {
  for (KeyedFile& file : files_) {
    if (const Code code = createAndOpen(file); failed(code)) return code;
    file.clear();
  }
  return transaction_.begin(files_);
}

void Batch::add(KeyedFile& file) {
  if (failed(code_)) return;
  code_ = file.add();
  file.clear();
}

Code Batch::commit() { return failed(code_) ? code_ : transaction_.commit(); }

Code writeLines(const std::string& path, const std::vector<std::string>& lines) {
  LineFile file(path);
  if (const Code code = createAndOpen(file); failed(code)) return code;
  for (const std::string& line : lines) {
    if (const Code code = file.add(line); failed(code)) return code;
  }
  return file.flush();
}

}  // namespace dialisis::demo
