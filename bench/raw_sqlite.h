// SQLite as a hand-written loop would use it, for the reference figures. Any error ends the run.
#pragma once

#include <sqlite3.h>

#include <cmath>
#include <concepts>
#include <string>
#include <string_view>

#include "bench/support.h"
#include "platform/values/ref.h"

namespace dialisis {

class RawDatabase {
 public:
  // With the program's own durability: a rollback journal, fully synced.
  explicit RawDatabase(const std::string& path) {
    check(
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr));
    run("PRAGMA synchronous = FULL");
  }
  RawDatabase(const RawDatabase&) = delete;
  ~RawDatabase() { sqlite3_close_v2(db_); }

  void run(const std::string& sql) {
    check(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr));
  }

 private:
  friend class RawStatement;
  void check(int result) const {
    if (result != SQLITE_OK) require(false, sqlite3_errmsg(db_));
  }

  sqlite3* db_ = nullptr;
};

//   RawStatement names(db, "SELECT NOMBRE FROM Pacientes WHERE CodigoCentro = ?");
//   for (names.start(105); names.next(PAC.NOMBRE);) ...
class RawStatement {
 public:
  RawStatement(RawDatabase& db, const std::string& sql) : db_(db) {
    db.check(sqlite3_prepare_v2(db.db_, sql.c_str(), -1, &statement_, nullptr));
  }
  RawStatement(const RawStatement&) = delete;
  ~RawStatement() { sqlite3_finalize(statement_); }

  // Rewinds, and binds the parameters in their order.
  RawStatement& start(const auto&... parameters) {
    finish();
    [[maybe_unused]] int index = 0;
    (bind(++index, parameters), ...);
    return *this;
  }

  // Steps, and reads the leading columns into the variables; false when there is no more.
  bool next(auto&... variables) {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_DONE) return false;
    if (result != SQLITE_ROW) db_.check(result);
    [[maybe_unused]] int column = 0;
    (read(column++, variables), ...);
    return true;
  }

  void run(const auto&... parameters) { start(parameters...).next(); }
  // Lets go of the file after a query that was not read to its end.
  void finish() { sqlite3_reset(statement_); }

 private:
  static double unitOf(const DecimalValue& decimal) {
    static constexpr double kUnits[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    return kUnits[decimal.places()];
  }

  void bind(int index, std::integral auto whole) { sqlite3_bind_int64(statement_, index, whole); }
  void bind(int index, double real) { sqlite3_bind_double(statement_, index, real); }
  void bind(int index, Date date) { bind(index, date.iso()); }
  void bind(int index, const DecimalValue& decimal) {
    bind(index, static_cast<double>(decimal.scaled()) / unitOf(decimal));
  }
  void bind(int index, std::string_view text) {
    sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
  }

  std::string_view text(int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return {bytes, static_cast<size_t>(sqlite3_column_bytes(statement_, column))};
  }
  template <std::integral Whole>
  void read(int column, Whole& whole) {
    whole = static_cast<Whole>(sqlite3_column_int64(statement_, column));
  }
  void read(int column, double& real) { real = sqlite3_column_double(statement_, column); }
  void read(int column, Date& date) { date = Date::fromIso(text(column)).value_or(Date()); }
  void read(int column, DecimalValue& decimal) {
    decimal.setScaled(std::llround(sqlite3_column_double(statement_, column) * unitOf(decimal)));
  }
  void read(int column, TextValue& variable) { variable.assign(text(column)); }
  void read(int column, std::string& variable) { variable = text(column); }

  RawDatabase& db_;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace dialisis
