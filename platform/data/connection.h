// SQLite's connections and statements. A failure is noted in lastError(); success and the end of a
// query's rows leave it as it is.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/data/cell.h"
#include "platform/system/error.h"

struct sqlite3;
struct sqlite3_stmt;

namespace dialisis {

using Deadline = std::chrono::steady_clock::time_point;

struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const;
};
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

class Connection {
 public:
  // Foreign: read only, and nothing that the file defines is run.
  enum Mode { Existing, Create, Foreign };

  Connection() = default;
  Connection(const Connection&) = delete;
  ~Connection();

  // `path` as the operating system spells it.
  Code open(const std::string& path, Mode mode);
  // Null when it fails. SQL may call sort_key(text).
  Statement prepare(const std::string& sql);
  Code run(const std::string& script);

  // Deferred, unless `forWriting`.
  Code begin(bool forWriting);
  // Commits when the work's `outcome` is Ok and otherwise rolls back. Answers the first failure.
  Code end(Code outcome);
  void rollBack();
  bool inTransaction() const;
  // Whether the file keeps its texts in UTF-16, as one that another program made may.
  bool textInUtf16();

  // Without a deadline, each statement waits a short while for other stations.
  void setDeadline(std::optional<Deadline> deadline) { deadline_ = deadline; }

 private:
  static int waitForOtherStation(void* connection, int attempts);
  Code runKept(Statement& statement, const char* sql);

  sqlite3* db_ = nullptr;
  Statement begin_, commit_;
  std::optional<Deadline> deadline_;
  Deadline waitingUntil_;
};

// One run of a statement, which is reset, and so lets go of its locks, when this object goes.
class Query {
 public:
  // With a null statement, whose failure is in lastError(), every step fails.
  explicit Query(const Statement& statement) : statement_(statement.get()) {}
  Query(const Query&) = delete;
  ~Query();

  // Binds the next parameters. The cells must outlive the query.
  Query& bind(const Cell& cell);
  Query& bind(const std::vector<Cell>& cells);
  Query& bind(int64_t whole);
  Query& bind(Cell&&) = delete;

  // NoMoreRecords after the last row.
  Code next();
  // For a statement without rows.
  Code run();

  int64_t whole(int column) const;
  std::string text(int column) const;
  // The first column is the id. From a file whose texts are in UTF-16, `textInUtf16` reads each as
  // fromUtf16() converts it.
  void read(Row& row, bool textInUtf16 = false) const;

  int64_t rowsChanged() const;
  int64_t idAdded() const;

 private:
  sqlite3_stmt* statement_;
  int bound_ = 0;
};

}  // namespace dialisis
