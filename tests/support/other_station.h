#pragma once

#include <string>
#include <vector>

struct sqlite3;

namespace dialisis {

class KeyedFile;

// Another program on the same folder, which reaches the files through plain SQL. A statement names
// tables as their files' labels, several by JOIN; a file that is missing is created first. SQL that
// fails, fails the test.
class OtherStation {
 public:
  ~OtherStation() { unlock(); }

  void run(const std::string& sql);
  // On a database of its own, such as a file from outside, made when missing.
  void runIn(const std::string& path, const std::string& sql);
  // Each row with "|" between its columns.
  std::vector<std::string> rows(const std::string& sql);
  // The only row, likewise; empty when there is none.
  std::string value(const std::string& sql);

  // Holds the file as in the middle of a transaction, until unlock(); or, when
  // `evenAgainstReading`, as in the middle of a commit.
  void lock(KeyedFile& file, bool evenAgainstReading = false);
  void unlock();
  // Whether it could take the file for writing at once, without waiting for anyone.
  bool canWriteAtOnce(KeyedFile& file);

 private:
  std::vector<sqlite3*> locks_;
};

}  // namespace dialisis
