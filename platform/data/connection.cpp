/*
 * Puts SQLite's connections, statements and results into the program's own codes and cells. A
 * Connection opens the file, sets what its SQL may do and prepares statements; a Query binds the
 * parameters in order, steps through the rows, copies them into cells and resets the statement at
 * its end. failureOf() has to come right after the call that failed, because SQLite keeps just the
 * latest error of a connection. A statement that could not be prepared is null, and its failure
 * comes out at the first step.
 */
#include "platform/data/connection.h"

#include <sqlite3.h>

#include <thread>

#include "platform/data/fault_vfs.h"
#include "platform/data/spanish_order.h"
#include "platform/values/text.h"

namespace dialisis {
namespace {

using namespace std::chrono_literals;

constexpr auto kShortWhile = 2s;
// 16 MiB. A longer value fails with SQLITE_TOOBIG, which codeOf() turns into InvalidValue.
constexpr int kLargestForeignValue = 16 << 20;

Code codeOf(int result) {
  // These two need the extended code: the low byte of SQLITE_CORRUPT_INDEX, 779, is 11, plain
  // SQLITE_CORRUPT, and the whole file would be taken for invalid.
  if (result == SQLITE_CONSTRAINT_UNIQUE) return Code::DuplicateKey;
  if (result == SQLITE_CORRUPT_INDEX) return Code::KeysNeedRebuilding;
  switch (result & 0xFF) {
    case SQLITE_BUSY: return Code::Locked;
    case SQLITE_TOOBIG: return Code::InvalidValue;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return Code::InvalidFile;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY: return Code::AccessDenied;
    default: return Code::FileSystem;
  }
}

std::string causeOf(sqlite3* db, int result) {
  switch (result & 0xFF) {
    case SQLITE_FULL: return "No hay espacio en el disco";
    case SQLITE_IOERR: return "Error de lectura o escritura en el disco";
    case SQLITE_NOMEM: return "No hay memoria suficiente";
    default: return std::string("Error en el archivo de datos: ") + sqlite3_errmsg(db);
  }
}

Code failureOf(sqlite3* db) {
  const int result = sqlite3_extended_errcode(db);
  const Code code = codeOf(result);
  return code == Code::FileSystem ? failBecause(causeOf(db, result), result) : fail(code);
}

std::string_view bytesOf(sqlite3_value* value) {
  const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
  return {bytes, static_cast<size_t>(sqlite3_value_bytes(value))};
}

std::string_view textOf(sqlite3_value* value) {
  // Asked before the size, since this call converts the value to UTF-8 and the size has to be that
  // of the converted text.
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
  return {text, static_cast<size_t>(sqlite3_value_bytes(value))};
}

void sortKeyFunction(sqlite3_context* context, int, sqlite3_value** arguments) {
  const std::string key = sortKey(textOf(arguments[0]));
  // SQLITE_TRANSIENT makes SQLite copy the key, which is gone when this function returns.
  sqlite3_result_text64(context, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// SQLite's own conversion would quietly take a lone surrogate and the character after it for a
// pair.
void readUtf16(sqlite3_value* value, Cell& cell) {
  const auto* units = static_cast<const char16_t*>(sqlite3_value_text16(value));
  const auto count = static_cast<size_t>(sqlite3_value_bytes16(value)) / 2;
  cell = units ? fromUtf16({units, count}) : std::string();
}

void readCell(sqlite3_value* value, Cell& cell, bool textInUtf16) {
  if (textInUtf16 && sqlite3_value_type(value) == SQLITE_TEXT) return readUtf16(value, cell);
  switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: cell = int64_t{sqlite3_value_int64(value)}; break;
    case SQLITE_FLOAT: cell = sqlite3_value_double(value); break;
    case SQLITE_BLOB: cell = Blob{std::string(bytesOf(value))}; break;
    case SQLITE_NULL: cell = std::monostate(); break;
    default:
      // Keeps a string that the cell already has, so that reading row after row can use its
      // storage again.
      if (!std::holds_alternative<std::string>(cell)) cell.emplace<std::string>();
      std::get<std::string>(cell) = textOf(value);
  }
}

}  // namespace

void FinalizeStatement::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

// begin_ and commit_ are finalized after this body, and close_v2 allows that: the connection lasts
// until its last statement goes.
Connection::~Connection() { sqlite3_close_v2(db_); }

Code Connection::open(const std::string& path, Mode mode) {
  // One procedure runs at a time, so SQLite's own mutex would only cost time.
  const int flags = SQLITE_OPEN_NOMUTEX | (mode == Create ? SQLITE_OPEN_CREATE : 0) |
                    (mode == Foreign ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
  if (sqlite3_open_v2(path.c_str(), &db_, flags, faultVfs()) != SQLITE_OK) return failureOf(db_);
  sqlite3_busy_handler(db_, waitForOtherStation, this);
  // With DQS_DML off, a misspelt name in double quotes is an error instead of a text. Triggers of
  // a foreign file do not run.
  const std::pair<int, bool> settings[] = {{SQLITE_DBCONFIG_DEFENSIVE, true},
                                           {SQLITE_DBCONFIG_TRUSTED_SCHEMA, false},
                                           {SQLITE_DBCONFIG_DQS_DML, false},
                                           {SQLITE_DBCONFIG_ENABLE_VIEW, false},
                                           {SQLITE_DBCONFIG_ENABLE_TRIGGER, mode != Foreign}};
  for (const auto& [setting, on] : settings) sqlite3_db_config(db_, setting, int{on}, nullptr);
  if (mode == Foreign) sqlite3_limit(db_, SQLITE_LIMIT_LENGTH, kLargestForeignValue);
  // SQLITE_DIRECTONLY keeps sort_key() out of what the schema defines, so an index or a trigger
  // cannot call it.
  sqlite3_create_function(db_, "sort_key", 1,
                          SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY, nullptr,
                          sortKeyFunction, nullptr, nullptr);
  return run(mode == Foreign ? "PRAGMA cell_size_check = ON" : "PRAGMA synchronous = FULL");
}

// Asks often: SQLite keeps no queue, and a busy station leaves only short gaps between its writes.
int Connection::waitForOtherStation(void* connection, int attempts) {
  auto& self = *static_cast<Connection*>(connection);
  const Deadline now = std::chrono::steady_clock::now();
  // SQLite counts the attempts of each wait from 0, so the first one fixes when to give up.
  // Answering 0 makes the statement fail with SQLITE_BUSY, which becomes Locked; a deadline
  // already past gives up without a sleep.
  if (attempts == 0) self.waitingUntil_ = self.deadline_.value_or(now + kShortWhile);
  if (now >= self.waitingUntil_) return 0;
  std::this_thread::sleep_for(500us);
  return 1;
}

Statement Connection::prepare(const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    // The code can be dropped here because Query::next() answers it from lastError() for a null
    // statement.
    static_cast<void>(failureOf(db_));
  }
  return Statement(statement);
}

Code Connection::run(const std::string& script) {
  const int result = sqlite3_exec(db_, script.c_str(), nullptr, nullptr, nullptr);
  return result == SQLITE_OK ? Code::Ok : failureOf(db_);
}

Code Connection::runKept(Statement& statement, const char* sql) {
  if (!statement) statement = prepare(sql);
  return Query(statement).run();
}

Code Connection::begin(bool forWriting) {
  // IMMEDIATE takes the write lock now, so that a busy file shows here and not at the first write.
  return forWriting ? run("BEGIN IMMEDIATE") : runKept(begin_, "BEGIN");
}

Code Connection::end(Code outcome) {
  if (!failed(outcome)) outcome = runKept(commit_, "COMMIT");
  // Does nothing after a successful commit. A commit that fails as busy leaves the transaction
  // open, and this closes it.
  rollBack();
  return outcome;
}

// One that fails leaves its journal, and whoever reads the file next completes it.
void Connection::rollBack() {
  // SQLite itself may have rolled back after an error such as a full disk, and then a ROLLBACK
  // would fail.
  if (inTransaction()) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool Connection::inTransaction() const { return !sqlite3_get_autocommit(db_); }

bool Connection::textInUtf16() {
  const Statement statement = prepare("PRAGMA encoding");
  Query encoding(statement);
  return !failed(encoding.next()) && encoding.text(0).starts_with("UTF-16");
}

// A reset keeps the bindings, so the next query on the statement has to bind its parameters again.
Query::~Query() { sqlite3_reset(statement_); }

Query& Query::bind(int64_t whole) {
  if (statement_) sqlite3_bind_int64(statement_, ++bound_, whole);
  return *this;
}

Query& Query::bind(const Cell& cell) {
  if (!statement_) return *this;
  const int parameter = ++bound_;
  if (const auto* whole = std::get_if<int64_t>(&cell)) {
    sqlite3_bind_int64(statement_, parameter, *whole);
  } else if (const auto* real = std::get_if<double>(&cell)) {
    sqlite3_bind_double(statement_, parameter, *real);
  } else if (const auto* text = std::get_if<std::string>(&cell)) {
    sqlite3_bind_text64(statement_, parameter, text->data(), text->size(), SQLITE_STATIC,
                        SQLITE_UTF8);
  } else if (const auto* blob = std::get_if<Blob>(&cell)) {
    sqlite3_bind_blob64(statement_, parameter, blob->bytes.data(), blob->bytes.size(),
                        SQLITE_STATIC);
  } else {
    sqlite3_bind_null(statement_, parameter);
  }
  return *this;
}

Query& Query::bind(const std::vector<Cell>& cells) {
  for (const Cell& cell : cells) bind(cell);
  return *this;
}

Code Query::next() {
  if (!statement_) return lastError().code;
  switch (sqlite3_step(statement_)) {
    case SQLITE_ROW: return Code::Ok;
    case SQLITE_DONE: return Code::NoMoreRecords;
    default: return failureOf(sqlite3_db_handle(statement_));
  }
}

Code Query::run() {
  const Code code = next();
  // A row counts as success as well, and the rest are left unread.
  return code == Code::NoMoreRecords ? Code::Ok : code;
}

int64_t Query::whole(int column) const { return sqlite3_column_int64(statement_, column); }

std::string Query::text(int column) const {
  return std::string(textOf(sqlite3_column_value(statement_, column)));
}

void Query::read(Row& row, bool textInUtf16) const {
  row.id = whole(0);
  // The id takes column 0, so five columns give four cells, read from columns 1 to 4.
  row.cells.resize(sqlite3_column_count(statement_) - 1);
  int column = 0;
  for (Cell& cell : row.cells) {
    readCell(sqlite3_column_value(statement_, ++column), cell, textInUtf16);
  }
}

// SQLite keeps this count, like the last id, for the connection and not the statement, so ask
// before another statement writes.
int64_t Query::rowsChanged() const { return sqlite3_changes64(sqlite3_db_handle(statement_)); }

int64_t Query::idAdded() const { return sqlite3_last_insert_rowid(sqlite3_db_handle(statement_)); }

}  // namespace dialisis
