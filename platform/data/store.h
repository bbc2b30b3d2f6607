#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/data/connection.h"
#include "platform/data/layout.h"
#include "platform/system/disk.h"

namespace dialisis {

// A file's table as one connection reaches it, with the statements prepared for it so far.
class Table {
 public:
  Table(Connection& connection, const Layout& layout, std::string schema = "main")
      : connection_(connection), layout_(layout), schema_(std::move(schema)) {}

  Connection& connection() const { return connection_; }
  // In `sql`, @table is the table, @fields its fields, and @row the id followed by the fields. One
  // query at a time.
  Query query(const std::string& sql);
  // RecordNotFound when there is no such record.
  Code read(int64_t id, Row& row);
  // How much a transaction may change before it has to write, which shuts readers out.
  Code setCacheMegabytes(int megabytes);

 private:
  std::string expand(std::string sql) const;

  Connection& connection_;
  const Layout& layout_;
  std::string schema_;
  std::unordered_map<std::string, Statement> statements_;
};

// An open physical file, which all the process's handles on it share.
class Store {
 public:
  // Without `patience`, it waits as each statement does for another station that holds the file.
  static Code open(std::string_view name, const std::shared_ptr<const Layout>& layout,
                   std::shared_ptr<Store>& store,
                   std::optional<std::chrono::milliseconds> patience = {});
  Store(std::string path, std::shared_ptr<const Layout> layout);

  const std::string& path() const { return path_; }
  Connection& ownConnection() { return connection_; }
  // Through the transaction's connection while the file is in one.
  Table& table() { return joined_ ? *joined_ : own_; }

  // Until leave(), the file is `schema` of the transaction's connection.
  void join(Connection& connection, const std::string& schema);
  void leave();
  bool inTransaction() const { return enlisted_; }

  // Before each write. Fails once an error has undone the transaction that the file is in.
  Code startWrite();
  void noteAdded(int64_t id);
  // Whether what is read now may yet be rolled back.
  bool hasUncommittedWrites() const { return uncommitted_; }
  // Whether the latest transaction added that record.
  bool addedInTransaction(int64_t id) const { return firstAdded_ != 0 && id >= firstAdded_; }

  // Records read ahead are good while this stays the same. No two stores ever share a version.
  uint64_t version() const { return version_; }
  void discardReadAhead();

 private:
  Code connect(std::optional<std::chrono::milliseconds> patience);

  const std::string path_;
  const std::shared_ptr<const Layout> layout_;
  InUse inUse_;
  Connection connection_;
  Table own_;
  std::optional<Table> joined_;
  bool enlisted_ = false;
  bool uncommitted_ = false;
  int64_t firstAdded_ = 0;
  uint64_t version_ = 0;
};

// The failure of whatever follows, in a transaction, an error that undid it.
Code transactionUndone();

}  // namespace dialisis
