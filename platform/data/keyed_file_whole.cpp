// What is done to a keyed file as a whole. Each has a connection of its own, whatever the handle's
// state.
#include <filesystem>

#include "platform/data/file_state.h"
#include "platform/data/schema.h"
#include "platform/data/transaction.h"

namespace dialisis {
namespace {

constexpr int kCopyCacheMegabytes = 32;

Code checkPages(Connection& connection) {
  const Statement statement = connection.prepare("PRAGMA quick_check(1)");
  Query check(statement);
  if (const Code code = check.next(); failed(code)) return code;
  return check.text(0) == "ok" ? Code::Ok : fail(Code::InvalidFile);
}

// Reading a database through SQLite may leave files beside it, those of write-ahead mode, and
// another program may change it meanwhile. So the file is read from a copy of ours, beside `near`,
// settled first into the state that its own journal or log gives it.
Code copyForeign(const std::string& path, std::string_view near, SideFile& copy) {
  if (!fileExists(path)) return fail(Code::FileNotFound);
  if (const Code code = copy.make(near); failed(code)) return code;
  if (const Code code = copy.copyDatabase(path); failed(code)) return code;
  Connection settling;
  Code code = settling.open(copy.path(), Connection::Existing);
  if (!failed(code)) {
    code = settling.run("SELECT count(*) FROM sqlite_schema; PRAGMA journal_mode = DELETE");
  }
  return code == Code::AccessDenied || code == Code::FileSystem ? code : succeed();
}

// Its keys do not matter, since only its records will be taken, nor do columns that it has
// besides the fields. `read` is the file itself or a copy of it.
Code openForeign(Connection& connection, const Layout& layout, const std::string& path,
                 const std::string& read) {
  if (!fileExists(read)) return fail(Code::FileNotFound);
  if (const Code code = connection.open(read, Connection::Foreign); failed(code)) return code;
  const Code code = inspect(connection, layout, path, true);
  if (code == Code::FileNotFound) return fail(Code::InvalidFile);
  return failed(code) && code != Code::KeysNeedRebuilding ? code : checkPages(connection);
}

Code refuse(const Layout::Column& column, int64_t record, const std::string& cause) {
  return refuseValue(Code::InvalidFile, record, column.label, cause);
}

Code checkValues(const Layout& layout, const Row& row, int64_t record) {
  for (size_t field = 0; field < row.cells.size(); ++field) {
    const Layout::Column& column = layout.columns[field];
    if (const std::string cause = misfit(row.cells[field], column.field); !cause.empty()) {
      return refuse(column, record, cause);
    }
  }
  return Code::Ok;
}

// The connection refuses to read a value larger than any field, so each of the record's values is
// tried alone to tell which it is.
Code refuseTooLarge(Connection& connection, const Layout& layout, int64_t lastId, int64_t record) {
  const std::string table = quote(layout.table);
  const Statement following =
      connection.prepare("SELECT rowid FROM " + table + " WHERE rowid > ? ORDER BY rowid LIMIT 1");
  Query next(following);
  if (const Code code = next.bind(lastId).next(); failed(code)) return code;
  const int64_t id = next.whole(0);
  for (const Layout::Column& column : layout.columns) {
    const Statement statement =
        connection.prepare("SELECT " + column.name + " FROM " + table + " WHERE rowid = ?");
    if (Query(statement).bind(id).next() != Code::InvalidValue) continue;
    return refuse(
        column, record,
        column.type == Ref::Type::Text
            ? "tiene más de " + std::to_string(column.field.as<TextValue>().width()) + " caracteres"
            : misfit(Blob{}, column.field));
  }
  return fail(Code::InvalidFile);
}

// Hands over every record in file order. One from outside must first fit the fields, each of its
// values, so that nothing is taken from a file that cannot be taken whole and as it is.
template <class Each>
Code forEachRecord(Table& from, const Layout& layout, bool fromOutside, Each each) {
  Query rows = from.query("SELECT @row FROM @table NOT INDEXED ORDER BY rowid");
  const bool textInUtf16 = fromOutside && from.connection().textInUtf16();
  Row row;
  Code code;
  int64_t record = 1;
  for (; !failed(code = rows.next()); ++record) {
    rows.read(row, textInUtf16);
    if (fromOutside && failed(code = checkValues(layout, row, record))) return code;
    if (failed(code = each(row))) return code;
  }
  if (code == Code::InvalidValue && fromOutside) {
    return refuseTooLarge(from.connection(), layout, row.id, record);
  }
  return code == Code::NoMoreRecords ? Code::Ok : code;
}

Code copyRows(Table& from, Table& to, const Layout& layout, bool fromOutside) {
  const Code code = forEachRecord(from, layout, fromOutside, [&](const Row& row) {
    return to.query(layout.insertSql).bind(row.cells).run();
  });
  return code == Code::DuplicateKey ? fail(Code::InvalidFile) : code;
}

Code writeCopy(const Layout& layout, const std::string& sourcePath, const std::string& newPath,
               bool fromOutside) {
  SideFile copy;
  Connection source, target;
  Table from(source, layout), to(target, layout);
  if (!fromOutside) {
    if (const Code code = source.open(sourcePath, Connection::Foreign); failed(code)) return code;
  } else if (const Code code = copyForeign(sourcePath, newPath, copy); failed(code)) {
    return code;
  } else if (const Code code = openForeign(source, layout, sourcePath, copy.path()); failed(code)) {
    return code;
  }
  if (const Code code = target.open(newPath, Connection::Create); failed(code)) return code;
  // The new file counts only once it is whole and synced, so it needs no journal on the disk.
  if (const Code code = target.run("PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF");
      failed(code)) {
    return code;
  }
  if (const Code code = to.setCacheMegabytes(kCopyCacheMegabytes); failed(code)) return code;
  if (const Code code = createTable(target, layout, newPath); failed(code)) return code;
  if (const Code code = target.begin(true); failed(code)) return code;
  return target.end(copyRows(from, to, layout, fromOutside));
}

// Completes the roll-back that a killed station left pending, which reading the file does.
Code recover(const std::string& path) {
  if (!fileExists(path + "-journal") || !fileExists(path)) return Code::Ok;
  Connection connection;
  if (const Code code = connection.open(path, Connection::Existing); failed(code)) return code;
  return connection.run("SELECT count(*) FROM sqlite_schema");
}

// A program that reaches the file through SQL alone leaves no mark of use, and what it writes in
// the middle of a transaction would go to a file that the rename takes away. The file is closed
// again at once, since an open handle stops a rename on some systems; one that cannot be opened is
// no obstacle.
Code checkNoTransaction(const std::string& path) {
  if (!fileExists(path)) return Code::Ok;
  Connection connection;
  connection.setDeadline(std::chrono::steady_clock::now() + kBatchTimeout);
  Code code = connection.open(path, Connection::Existing);
  if (!failed(code)) code = connection.begin(true);
  return code == Code::Locked ? fail({Code::AccessDenied, "El archivo está en uso"}) : Code::Ok;
}

Code copyRecords(const Layout& layout, const std::string& source, std::string_view target) {
  return replaceFile(target, [&](const std::string& newPath) {
    return writeCopy(layout, source, newPath, false);
  });
}

}  // namespace

Code KeyedFile::create() {
  const std::string path = resolvePath(physicalName());
  if (fileSize(path) > 0) return succeed();
  if (!folderExists(std::filesystem::path(path).parent_path().string()))
    return fail(Code::PathNotFound);
  InUse inUse;
  Connection connection;
  if (const Code code = inUse.acquire(path, InUse::Shared); failed(code)) return code;
  if (const Code code = connection.open(path, Connection::Create); failed(code)) return code;
  const Code code = createTable(connection, *state_->layout(), path);
  return failed(code) ? code : succeed();
}

Code KeyedFile::rebuildKeys() {
  const std::string path = resolvePath(physicalName());
  if (!fileExists(path)) return fail(Code::FileNotFound);
  InUse inUse;
  Connection connection;
  if (const Code code = inUse.acquire(path, InUse::Shared); failed(code)) return code;
  if (const Code code = connection.open(path, Connection::Existing); failed(code)) return code;
  const Code code = rebuildIndexes(connection, *state_->layout(), path);
  return failed(code) ? code : succeed();
}

Code KeyedFile::copyTo(std::string_view path) {
  const std::string own = isOpen() ? state_->store->path() : resolvePath(physicalName());
  if (const Code code = recover(own); failed(code)) return code;
  return copyRecords(*state_->layout(), own, path);
}

Code KeyedFile::checkForeign(std::string_view path) const {
  const Layout& layout = *state_->layout();
  const std::string foreign = resolvePath(path), own = resolvePath(physicalName());
  // This file itself is read in place: a transaction of this process may hold it, and closing a
  // copy's reading of it would drop every lock of the process on it. It is never in write-ahead
  // mode, and SQLite shares its locks among its own connections.
  const bool itself = foreign == own;
  SideFile copy;
  Code code = itself ? Code::Ok : copyForeign(foreign, own, copy);
  Connection connection;
  Table table(connection, layout);
  if (!failed(code)) code = openForeign(connection, layout, foreign, itself ? own : copy.path());
  if (!failed(code)) code = forEachRecord(table, layout, true, [](const Row&) { return Code::Ok; });
  return failed(code) ? code : succeed();
}

Code KeyedFile::replaceWith(std::string_view path) {
  const std::string target = resolvePath(physicalName());
  return replaceFile(physicalName(), [&](const std::string& newPath) {
    const Code code = writeCopy(*state_->layout(), resolvePath(path), newPath, true);
    return failed(code) ? code : checkNoTransaction(target);
  });
}

}  // namespace dialisis
