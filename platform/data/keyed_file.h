// A keyed file is one SQLite table, read and written through a record buffer that the whole process
// shares. No statement or lock outlives a call, except inside a Transaction.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/data/cell.h"
#include "platform/data/file.h"
#include "platform/data/record.h"

namespace dialisis {

class KeyedFile;

struct KeyPart {
  template <class Variable, class = std::enable_if_t<std::is_convertible_v<Variable&, Ref>>>
  KeyPart(Variable& field) : field(field) {}
  Ref field;
  bool descending = false;
};

template <class Variable>
KeyPart descending(Variable& field) {
  KeyPart part(field);
  part.descending = true;
  return part;
}

// An order of a file's records, declared as a member of the file. Texts sort as in Spanish: case
// and accents ignored, Ñ after N. Texts that sort alike are equal, for get(), for uniqueness and in
// filters. Equal keys come in the order in which they were added.
struct Key {
  enum Kind {
    Duplicates,
    Unique,
    // Any number of records may have all the parts blank.
    UniqueUnlessBlank,
    // No order of its own: an index for a list's filter, the filtered fields first and then the
    // parts of the key that the list follows.
    ForFilter,
  };

  Key(KeyedFile* file, std::string label, Kind kind, std::vector<KeyPart> parts);
  Key(const Key&) = delete;
  // As warnings give it: "DIA:KeyCodigo".
  std::string name() const;

  KeyedFile& file;
  const std::string label;
  const Kind kind;
  const std::vector<KeyPart> parts;
};

// Identifies one record for good, and remembers its place in every order of its file, so
// that reading can go on from there even after the record is deleted.
struct Position {
  int64_t row = 0;
  std::vector<Cell> key;

  bool empty() const { return row == 0; }
  bool operator==(const Position& other) const { return row == other.row; }
};

struct FileNames {
  std::string label;
  // Of the fields in filters: "PAC".
  std::string prefix;
  // The table; the label when empty. A second handle names its file's table here.
  std::string table = {};
  // "<table>.db" when empty.
  std::string physical = {};
};

class KeyedFile : public File {
 public:
  KeyedFile(FileNames names, Fields fields);
  ~KeyedFile() override;

  Code open() override;
  Code openWaiting(std::chrono::milliseconds patience) override;
  Code create() override;
  Code rebuildKeys() override;
  void close() override;
  bool isOpen() const override;

  const std::string& prefix() const;
  const std::string& table() const;
  const Fields& fields() const;
  // In the order of their declaration.
  const std::vector<const Key*>& keys() const;

  // Clears the buffer and forgets the current record.
  void clear();

  // Every successful read, here or through a View, fills the buffer and makes that record the
  // current one. A failed read leaves the buffer as it was and no record current.

  // The first record whose key equals the buffer's; RecordNotFound when there is none.
  Code get(const Key& key);
  // Clears the buffer, puts `values` in the key's parts and gets. On any failure the buffer is left
  // clear, so that texts taken from it show blank.
  Code lookUp(const Key& key, const std::vector<Value>& values);

  // Start a pass: next() then gives the first record and previous() the last.
  void start();
  void start(const Key& key);
  // next() then gives the first record whose leading key parts are not less than `values`.
  void start(const Key& key, const std::vector<Value>& values);
  // NoMoreRecords at the end. The pass goes on rightly after any get, add, put or remove.
  Code next();
  Code previous();

  // InvalidValue, "Registro `record`, campo X: why", when the current record as the file stores it
  // holds in one of the fields `taken` a value that reading it changed or cut, as one that another
  // program wrote may be. A text that is not UTF-8 is no misfit: it is read as Windows-1252.
  // RecordNotFound when no record is current.
  Code checkStored(const std::vector<Ref>& taken, int64_t record) const;

  // Empty when no record is current.
  Position position() const;
  // RecordNotFound when it has been deleted.
  Code reread(const Position& position);
  // Rereads, and until another record is read, put() answers ChangedByAnotherStation when the
  // stored record is no longer as this handle last read or wrote it.
  Code watch(const Position& position);

  // A failed write leaves the buffer as it was. InvalidValue when a field to write does not fit.

  // The new record becomes the current one; after a failure none is.
  Code add();
  // Adds the current record of `source` exactly as it is stored, even values that its fields cannot
  // hold. This file's fields must be among those of `source`, in the same order.
  Code addCopyOf(const KeyedFile& source);
  // Writes the fields that changed since the current record was read, and nothing when none did.
  // RecordNotFound when there is no current record or another station deleted it.
  Code put();
  // Deletes the current record; RecordNotFound as for put().
  Code remove();
  Code removeAll();
  // After DuplicateKey: whether this key is unique and another record has the buffer's value of it.
  bool duplicates(const Key& key);

  Code count(int64_t& records);

  // A compact copy of what is committed, without trace of deleted records, that replaces `path`
  // only once it is whole. The file may be open or closed.
  Code copyTo(std::string_view path);
  // Whether a file that someone else made is a sound file of this kind: InvalidFile when not.
  // Changes nothing, and needs the file neither open nor closed. Reads a copy made beside this
  // file's own, so that nothing is left beside `path`, whatever its journal mode; this file's own
  // data file is read in place, so that a transaction of this process that holds it keeps it.
  Code checkForeign(std::string_view path) const;
  // Checks `path` likewise and then makes a copy of its records this file's data file. AccessDenied
  // while the file is open at any station. Any failure leaves the old file as it was.
  Code replaceWith(std::string_view path);

  struct State;
  State& state() const { return *state_; }

 private:
  std::unique_ptr<State> state_;
};

// While it lives, passes and views over the file read ahead in blocks (stream, quick scan). They
// may then show a record as it was a moment ago, but never miss this process's own writes.
class ReadAhead {
 public:
  // Blocks start at `expectedRecords`, such as the rows of a page, and grow while they are used up.
  explicit ReadAhead(KeyedFile& file, int expectedRecords = 8);
  ReadAhead(const ReadAhead&) = delete;
  ~ReadAhead();

 private:
  KeyedFile& file_;
};

// Every handle that the process declares.
const std::vector<KeyedFile*>& keyedFiles();

}  // namespace dialisis
