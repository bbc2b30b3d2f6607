// Files and folders. A path is UTF-8, takes "\" and "/", is relative to the current folder, and
// finds what exists whatever the case of its name.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/system/error.h"

namespace dialisis {

// The absolute path as the operating system spells it, links followed; parts that do not exist stay
// as given.
std::string resolvePath(std::string_view path);
// The same but for the last name, which is taken as the folder holds it: a link there is the link
// itself. For what replaces or removes a name, so that it never reaches a file elsewhere.
std::string resolveEntry(std::string_view path);
std::string joinPath(std::string_view folder, std::string_view name);
// What follows the last "\" or "/".
std::string baseName(std::string_view path);
bool samePath(std::string_view a, std::string_view b);

bool fileExists(std::string_view path);
bool folderExists(std::string_view path);
bool folderIsWritable(std::string_view path);
// 0 when there is no such file.
int64_t fileSize(std::string_view path);

std::string currentFolder();
Code setCurrentFolder(std::string_view path);
// With the folders above it. Succeeds when the folder already exists.
Code makeFolder(std::string_view path);

// These three answer AccessDenied when the file to lose is in use at any station. A database
// takes its journal with it. A link at the name to lose goes itself; what it points to stays.
Code removeFile(std::string_view path);
// Calls `write` with a new path beside `target`; when it succeeds, syncs that file and renames it
// over the target. Any failure leaves the old target whole and nothing else behind. First it sweeps
// the target's folder.
Code replaceFile(std::string_view target, const std::function<Code(const std::string&)>& write);
// Byte for byte, through replaceFile. Copying a file onto itself succeeds and changes nothing.
// Keyed files are copied by KeyedFile::copyTo instead.
Code copyFile(std::string_view source, std::string_view target);

// A new file beside another, under a name of its own, for what counts only once it replaces a file
// or has been read. Until this goes no sweep at any station removes it; then it goes too, with what
// SQLite keeps beside it, unless it was renamed. The mark that shows it in use lies beside it and
// goes with it.
class SideFile {
 public:
  SideFile() = default;
  SideFile(const SideFile&) = delete;
  SideFile& operator=(const SideFile&) = delete;
  ~SideFile() { discard(); }

  // Takes the name, and leaves the file itself to be made. Fails when the folder cannot be written.
  Code make(std::string_view beside);
  // Once made: the file becomes a copy of the database `source`, byte for byte, with the journal or
  // the write-ahead log that lies beside it, so that the copy can be read without touching
  // `source`.
  Code copyDatabase(std::string_view source);
  // Empty until made.
  const std::string& path() const { return path_; }
  void discard();

 private:
  std::string path_;
  intptr_t mark_ = -1;
};

// Removes the side files that a killed process or a power cut left in `folder`, and in the folders
// in it when `andBelow`: those that no station holds, with what lies beside them, and the marks
// that nobody holds. A folder that cannot be read is left alone.
void sweepSideFiles(std::string_view folder, bool andBelow = false);

// Marks a file as in use, for every station, while it lives; a killed process leaves no mark. The
// lock is held on a file of its own, because closing any descriptor of a database drops SQLite's
// locks. Those lie in one hidden folder beside the file, and are never deleted.
class InUse {
 public:
  // Visiting is Shared for a file that may be someone else's, such as one to import: it leaves no
  // trace in a folder where no station has marked a file.
  enum Mode { Shared, Exclusive, Visiting };

  InUse() = default;
  InUse(const InUse&) = delete;
  InUse& operator=(const InUse&) = delete;
  ~InUse() { release(); }

  // Shared waits briefly for a replacement under way, then answers Locked. Exclusive answers
  // AccessDenied at once when anyone, this process included, uses the file. In a folder
  // that is missing or read-only there is nothing to lose, and no mark is needed to succeed.
  Code acquire(std::string_view path, Mode mode);
  void release();

 private:
  intptr_t handle_ = -1;
};

}  // namespace dialisis
