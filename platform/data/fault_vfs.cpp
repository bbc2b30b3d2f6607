/*
 * Runs SQLite over a copy of its default file system in which writing, truncating and syncing can
 * be made to fail on demand. Each opened file gets a method table of its own, where three entries
 * ask diskWriteMustFail() first and otherwise pass to the original methods. The rest of the table
 * is copied, so reading, locking and closing go straight through.
 */
#include "platform/data/fault_vfs.h"

#include <sqlite3.h>

#include <new>

#include "platform/system/faults.h"

namespace dialisis {
namespace {

sqlite3_vfs* usual;

// Lies behind each file object of the usual file system.
struct Methods {
  sqlite3_io_methods guarded;
  const sqlite3_io_methods* original;
};

const sqlite3_io_methods& original(sqlite3_file* file) {
  return *reinterpret_cast<const Methods*>(file->pMethods)->original;
}

int guardedWrite(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
  return diskWriteMustFail() ? SQLITE_FULL : original(file).xWrite(file, bytes, size, offset);
}

int guardedTruncate(sqlite3_file* file, sqlite3_int64 size) {
  return diskWriteMustFail() ? SQLITE_IOERR_TRUNCATE : original(file).xTruncate(file, size);
}

int guardedSync(sqlite3_file* file, int flags) {
  return diskWriteMustFail() ? SQLITE_IOERR_FSYNC : original(file).xSync(file, flags);
}

int guardedOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* granted) {
  const int result = usual->xOpen(usual, name, file, flags, granted);
  // SQLite calls xClose whenever pMethods is set, even after a failed open, so this test looks at
  // the methods and not at the result.
  if (!file->pMethods) return result;
  // Built in the extra bytes that guardedVfs() adds to szOsFile, just behind the usual file
  // object, so it goes when SQLite frees that memory and needs no delete.
  auto* methods = new (reinterpret_cast<char*>(file) + usual->szOsFile)
      Methods{*file->pMethods, file->pMethods};
  methods->guarded.xWrite = guardedWrite;
  methods->guarded.xTruncate = guardedTruncate;
  methods->guarded.xSync = guardedSync;
  file->pMethods = &methods->guarded;
  return result;
}

sqlite3_vfs guardedVfs() {
  usual = sqlite3_vfs_find(nullptr);
  sqlite3_vfs vfs = *usual;
  vfs.zName = "dialisis";
  vfs.szOsFile += sizeof(Methods);
  vfs.xOpen = guardedOpen;
  return vfs;
}

}  // namespace

const char* faultVfs() {
  static sqlite3_vfs vfs = guardedVfs();
  // The 0 keeps it from becoming the default: a connection gets it by naming it.
  [[maybe_unused]] static const int registered = sqlite3_vfs_register(&vfs, 0);
  return vfs.zName;
}

}  // namespace dialisis
