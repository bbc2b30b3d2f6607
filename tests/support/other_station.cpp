/*
 * Runs SQL on the keyed files through connections separate from the program's own. The labels
 * found in a statement decide which files are created and opened, the first as the main database
 * and the rest attached to it. Plain statements close their connection when done, while lock()
 * keeps one open with a transaction begun until unlock().
 */
#include "tests/support/other_station.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <regex>

#include "platform/data/keyed_file.h"
#include "platform/system/disk.h"

namespace dialisis {
namespace {

std::vector<KeyedFile*> filesNamedIn(const std::string& sql) {
  // The name is only looked ahead at, not consumed, so a word that is itself a keyword can still
  // begin the next match. "UPDATE OR IGNORE x" yields x.
  static const std::regex tableName(
      R"re(\b(?:FROM|INTO|UPDATE(?:\s+OR\s+\w+)?|JOIN|TABLE|ON)\s+(?="?(\w+)))re",
      std::regex::icase);
  std::vector<KeyedFile*> files;
  for (std::sregex_iterator match(sql.begin(), sql.end(), tableName), end; match != end; ++match) {
    const auto file = std::ranges::find_if(keyedFiles(), [&](const KeyedFile* candidate) {
      return equalsIgnoringCase(candidate->label(), match->str(1));
    });
    // Words that match no label are dropped, such as a column after ON. A table named twice counts
    // once, so that its file is not attached twice.
    if (file != keyedFiles().end() && std::ranges::count(files, *file) == 0) files.push_back(*file);
  }
  return files;
}

int addRow(void* rows, int columns, char** values, char**) {
  std::string& row = static_cast<std::vector<std::string>*>(rows)->emplace_back();
  // NULL reads as empty text: the values 1, NULL and x give "1||x".
  for (int i = 0; i < columns; ++i) row.append(i > 0 ? "|" : "").append(values[i] ? values[i] : "");
  return SQLITE_OK;
}

std::vector<std::string> execute(sqlite3* db, const std::string& sql) {
  std::vector<std::string> rows;
  if (sqlite3_exec(db, sql.c_str(), addRow, &rows, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << sqlite3_errmsg(db) << " in: " << sql;
  }
  return rows;
}

sqlite3* connectTo(const std::vector<KeyedFile*>& files) {
  std::vector<std::string> paths;
  for (KeyedFile* file : files) {
    EXPECT_EQ(file->create(), Code::Ok) << file->label();
    paths.push_back(resolvePath(file->physicalName()));
  }
  sqlite3* db = nullptr;
  // A statement that names no file still runs, on an empty database in memory.
  EXPECT_EQ(sqlite3_open(paths.empty() ? ":memory:" : paths[0].c_str(), &db), SQLITE_OK);
  sqlite3_busy_timeout(db, 5000);
  execute(db, "PRAGMA synchronous = OFF");
  for (size_t i = 1; i < paths.size(); ++i) {
    // SQLite looks for an unqualified table in the attached databases too, so statements need no
    // "file1." prefix.
    execute(db, "ATTACH '" + paths[i] + "' AS file" + std::to_string(i));
  }
  return db;
}

}  // namespace

void OtherStation::run(const std::string& sql) { rows(sql); }

void OtherStation::runIn(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(resolvePath(path).c_str(), &db), SQLITE_OK);
  execute(db, sql);
  sqlite3_close(db);
}

std::vector<std::string> OtherStation::rows(const std::string& sql) {
  sqlite3* db = connectTo(filesNamedIn(sql));
  std::vector<std::string> result = execute(db, sql);
  sqlite3_close(db);
  return result;
}

std::string OtherStation::value(const std::string& sql) {
  const std::vector<std::string> found = rows(sql);
  // More than one row fails the test, though the first is still returned.
  EXPECT_LE(found.size(), 1u) << sql;
  return found.empty() ? "" : found.front();
}

void OtherStation::lock(KeyedFile& file, bool evenAgainstReading) {
  locks_.push_back(connectTo({&file}));
  // Either form takes its lock at once, where a plain BEGIN would wait for the first statement
  // that needs it.
  execute(locks_.back(), evenAgainstReading ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE");
}

bool OtherStation::canWriteAtOnce(KeyedFile& file) {
  sqlite3* db = connectTo({&file});
  // Replaces the five seconds of connectTo(), so a file held by anyone gives false immediately.
  sqlite3_busy_timeout(db, 0);
  const bool free =
      sqlite3_exec(db, "BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return free;
}

void OtherStation::unlock() {
  // Closing rolls back the open transaction and so frees the file.
  for (sqlite3* db : locks_) sqlite3_close(db);
  locks_.clear();
}

}  // namespace dialisis
