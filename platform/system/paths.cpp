// Paths and folders.
#include <algorithm>
#include <filesystem>

#include "platform/system/disk.h"
#include "platform/system/os.h"
#include "platform/values/text.h"

namespace dialisis {
namespace {

namespace fs = std::filesystem;

// An exact match wins, so where names differ only by case the one given is preferred. Otherwise
// the first match in the folder's own order is taken. A name not found comes back as given, so a
// file still to be created has a path.
fs::path entryIgnoringCase(const fs::path& folder, const fs::path& name) {
  std::error_code error;
  if (fs::exists(folder / name, error)) return folder / name;
  const std::string wanted = upper(name.string());
  for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    if (upper(entry->path().filename().string()) == wanted) return entry->path();
  }
  return folder / name;
}

fs::file_status statusOf(std::string_view path) {
  std::error_code ignored;
  return fs::status(resolvePath(path), ignored);
}

// An absolute `path` replaces the current folder when the two are joined; a relative one is placed
// under it. From /home, "data\a.txt" gives /home/data/a.txt.
fs::path absolute(std::string_view path) {
  std::string slashed(clip(path));
  std::ranges::replace(slashed, '\\', '/');
  return fs::path(currentFolder()) / slashed;
}

}  // namespace

// Each name is looked up in the folder already found, so every level may differ in case:
// /DATA/A.TXT becomes /data and then /data/a.txt. The path need not exist.
std::string resolvePath(std::string_view path) {
  const fs::path given = absolute(path);
  fs::path found = given.root_path();
  for (const fs::path& name : given.relative_path()) {
    if (!name.empty()) found = entryIgnoringCase(found, name);
  }
  std::error_code error;
  const fs::path real = fs::weakly_canonical(found, error);
  return (error ? found : real).string();
}

// Resolves the folder but not the last name, so a symbolic link gives its own path and not its
// target's.
std::string resolveEntry(std::string_view path) {
  const fs::path given = absolute(path), name = given.filename();
  if (name.empty() || name == "." || name == "..") return resolvePath(path);
  return entryIgnoringCase(resolvePath(given.parent_path().string()), name).string();
}

std::string joinPath(std::string_view folder, std::string_view name) {
  std::string path(clip(folder));
  if (path.empty()) return std::string(name);
  if (!path.ends_with('/') && !path.ends_with('\\')) path += fs::path::preferred_separator;
  // With nothing but separators the search gives npos, and the minimum turns that into the whole
  // length; removing more would be undefined.
  name.remove_prefix(std::min(name.find_first_not_of("/\\"), name.size()));
  return path.append(name);
}

// Without a separator, npos + 1 wraps to 0 and the whole path is returned.
std::string baseName(std::string_view path) {
  return std::string(path.substr(path.find_last_of("/\\") + 1));
}

// Links to one file count as the same.
bool samePath(std::string_view a, std::string_view b) {
  const std::string first = resolvePath(a), second = resolvePath(b);
  std::error_code neitherExists;
  const bool same = fs::equivalent(first, second, neitherExists);
  return neitherExists ? equalsIgnoringCase(first, second) : same;
}

bool fileExists(std::string_view path) { return fs::is_regular_file(statusOf(path)); }

bool folderExists(std::string_view path) { return fs::is_directory(statusOf(path)); }

bool folderIsWritable(std::string_view path) {
  return folderExists(path) && os::mayWrite(resolvePath(path));
}

// Gives 0 for a missing file as well as an empty one.
int64_t fileSize(std::string_view path) {
  std::error_code error;
  const uintmax_t size = fs::file_size(resolvePath(path), error);
  return error ? 0 : static_cast<int64_t>(size);
}

std::string currentFolder() {
  std::error_code ignored;
  return fs::current_path(ignored).string();
}

Code setCurrentFolder(std::string_view path) {
  if (!folderExists(path)) return fail(Code::PathNotFound);
  std::error_code answer;
  fs::current_path(resolvePath(path), answer);
  return outcomeOf(answer);
}

Code makeFolder(std::string_view path) {
  std::error_code answer;
  fs::create_directories(resolvePath(path), answer);
  return outcomeOf(answer);
}

}  // namespace dialisis
