/*
 * Opens physical files and runs statements on the table in each. Store::open() gives every handle
 * on a resolved path the same Store while one is alive. Table keeps its prepared statements, and
 * table() changes to the joined one when a transaction brings another connection, until leave().
 * Joining, leaving and starting a write each take a new version, which puts an end to records read
 * ahead.
 */
#include "platform/data/store.h"

#include <map>

#include "platform/data/schema.h"

namespace dialisis {
namespace {

// Each set of changed fields makes a statement of its own, so their number needs a bound.
constexpr size_t kMostStatements = 200;

}  // namespace

std::string Table::expand(std::string sql) const {
  const std::pair<std::string_view, std::string> names[] = {
      {"@table", schema_ + "." + quote(layout_.table)},
      {"@fields", layout_.fieldList},
      {"@row", "rowid," + layout_.fieldList}};
  for (const auto& [name, meaning] : names) {
    if (const size_t at = sql.find(name); at != sql.npos) sql.replace(at, name.size(), meaning);
  }
  return sql;
}

Query Table::query(const std::string& sql) {
  // Clearing comes before the lookup, since it destroys the statements that a reference would
  // point to.
  if (statements_.size() > kMostStatements) statements_.clear();
  Statement& statement = statements_[sql];
  if (!statement) statement = connection_.prepare(expand(sql));
  return Query(statement);
}

Code Table::read(int64_t id, Row& row) {
  static const std::string sql = "SELECT @row FROM @table WHERE rowid = ?";
  Query found = query(sql);
  const Code code = found.bind(id).next();
  if (!failed(code)) found.read(row);
  return code == Code::NoMoreRecords ? fail(Code::RecordNotFound) : code;
}

Code Table::setCacheMegabytes(int megabytes) {
  // SQLite takes a negative cache_size as KiB, so 2 becomes -2048.
  return connection_.run("PRAGMA " + schema_ +
                         ".cache_size = " + std::to_string(-1024 * megabytes));
}

// own_ refers to connection_ and *layout_, so both are declared before it, and its statements go
// before the connection does.
Store::Store(std::string path, std::shared_ptr<const Layout> layout)
    : path_(std::move(path)), layout_(std::move(layout)), own_(connection_, *layout_) {
  discardReadAhead();
}

Code Store::open(std::string_view name, const std::shared_ptr<const Layout>& layout,
                 std::shared_ptr<Store>& store, std::optional<std::chrono::milliseconds> patience) {
  static std::map<std::string, std::weak_ptr<Store>> stores;
  const std::string path = resolvePath(name);
  std::shared_ptr<Store> opened = stores[path].lock();
  if (!opened) {
    opened = std::make_shared<Store>(path, layout);
    if (const Code code = opened->connect(patience); failed(code)) return code;
    // Kept weakly, so the map alone does not hold a file open, and only once connected, so a
    // failed open is tried afresh next time.
    stores[path] = opened;
  } else if (opened->layout_->definitions != layout->definitions) {
    return fail(Code::InvalidFile);
  }
  store = std::move(opened);
  return Code::Ok;
}

Code Store::connect(std::optional<std::chrono::milliseconds> patience) {
  if (!fileExists(path_)) return fail(Code::FileNotFound);
  if (const Code code = inUse_.acquire(path_, InUse::Shared); failed(code)) return code;
  if (patience) connection_.setDeadline(std::chrono::steady_clock::now() + *patience);
  if (const Code code = connection_.open(path_, Connection::Existing); failed(code)) {
    // The file may have gone since the first check.
    return fileExists(path_) ? code : fail(Code::FileNotFound);
  }
  if (const Code code = inspect(connection_, *layout_, path_); failed(code)) return code;
  // Another program may have left it in write-ahead mode, which a shared folder cannot bear.
  const Code code = connection_.run("PRAGMA journal_mode = DELETE");
  connection_.setDeadline(std::nullopt);
  return code;
}

void Store::join(Connection& connection, const std::string& schema) {
  // A file alone in its transaction stays on its own connection, and table() goes on giving own_
  // with its prepared statements.
  if (&connection != &connection_) joined_.emplace(connection, *layout_, schema);
  enlisted_ = true;
  firstAdded_ = 0;
  discardReadAhead();
}

void Store::leave() {
  joined_.reset();
  enlisted_ = uncommitted_ = false;
  discardReadAhead();
}

Code Store::startWrite() {
  discardReadAhead();
  uncommitted_ = enlisted_;
  // SQLite can roll back by itself after some errors, and a write after that would commit on its
  // own.
  return enlisted_ && !table().connection().inTransaction() ? transactionUndone() : Code::Ok;
}

void Store::noteAdded(int64_t id) {
  // Only the first id is kept: after 50 and 51, addedInTransaction() is true from 50 up.
  if (enlisted_ && firstAdded_ == 0) firstAdded_ = id;
}

void Store::discardReadAhead() {
  static uint64_t versions = 0;
  version_ = ++versions;
}

Code transactionUndone() { return failBecause("Un error de disco deshizo la transacción"); }

}  // namespace dialisis
