// Files in use, and removing, replacing and copying files that are not.
#include "platform/system/disk.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "platform/system/faults.h"
#include "platform/system/os.h"
#include "platform/values/text.h"

namespace dialisis {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kWaitForReplacement = 1s;

bool present(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

void removeIfThere(const fs::path& path) {
  std::error_code ignored;
  fs::remove(path, ignored);
}

fs::path marksFolderOf(const fs::path& file) { return file.parent_path() / ".en-uso"; }

constexpr std::string_view kJournalEnd = "-journal";
constexpr std::string_view kSideFileStart = ".nuevo-";
constexpr std::string_view kMarkEnd = ".en-uso";
constexpr std::string_view kLogEnd = "-wal";
// What SQLite may keep beside a database: its journal, or its write-ahead log and the index of it.
constexpr std::string_view kCompanionEnds[] = {kJournalEnd, kLogEnd, "-shm"};

fs::path journalOf(fs::path database) { return database += kJournalEnd; }

// Beside the side file rather than among the marks, so that a folder without marks keeps none.
fs::path markOf(fs::path sideFile) { return sideFile += kMarkEnd; }

void removeWithCompanions(const fs::path& database) {
  removeIfThere(database);
  for (const std::string_view end : kCompanionEnds) removeIfThere(fs::path(database) += end);
}

// Random, since several stations may be writing in the folder.
fs::path newPathBeside(const fs::path& file) {
  std::random_device random;
  return file.parent_path() /
         (std::string(kSideFileStart) + std::to_string(uint64_t{random()} << 32 | random()));
}

// The side file that a name in a folder belongs to, when it is one, a companion or its mark.
std::optional<fs::path> sideFileNamed(const fs::path& path) {
  std::string name = path.filename().string();
  if (!name.starts_with(kSideFileStart)) return {};
  for (const std::string_view end : kCompanionEnds) {
    if (name.ends_with(end)) name.resize(name.size() - end.size());
  }
  if (name.ends_with(kMarkEnd)) name.resize(name.size() - kMarkEnd.size());
  const std::string_view number = std::string_view(name).substr(kSideFileStart.size());
  if (number.empty() || !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; }))
    return {};
  return path.parent_path() / name;
}

// A station makes a side file only once it holds the mark, and removes the mark only after the
// file, so a side file whose mark nobody holds was left by a station that is gone; and so was a
// mark that nobody holds, alone.
void sweepFolder(const fs::path& folder) {
  std::set<fs::path> sideFiles;
  std::error_code answer;
  for (fs::directory_iterator entry(folder, answer), end; !answer && entry != end;
       entry.increment(answer)) {
    if (const auto sideFile = sideFileNamed(entry->path())) sideFiles.insert(*sideFile);
  }
  for (const fs::path& sideFile : sideFiles) {
    intptr_t mark = -1;
    if (os::lock(markOf(sideFile).string(), true, mark)) continue;
    removeWithCompanions(sideFile);
    removeIfThere(markOf(sideFile));
    os::unlock(mark);
  }
}

// A folder without marks has no file in use; exporting to it leaves it so.
Code claim(InUse& mark, const fs::path& file) {
  return present(marksFolderOf(file)) ? mark.acquire(file.string(), InUse::Exclusive) : Code::Ok;
}

Code injectedFault() {
  return diskWriteMustFail() ? outcomeOf(make_error_code(std::errc::no_space_on_device)) : Code::Ok;
}

Code renameFile(const fs::path& from, const fs::path& to) {
  if (const Code code = injectedFault(); failed(code)) return code;
  std::error_code answer;
  fs::rename(from, to, answer);
  return outcomeOf(answer);
}

// The journal of a station that died would be played into the new file. Yet the old file needs it
// for as long as that one stays.
Code renameOverJournal(const fs::path& fresh, const fs::path& target) {
  const fs::path journal = journalOf(target);
  if (!present(journal)) return renameFile(fresh, target);
  SideFile aside;
  if (const Code code = aside.make(target.string()); failed(code)) return code;
  if (const Code code = renameFile(journal, aside.path()); failed(code)) return code;
  const Code code = renameFile(fresh, target);
  if (failed(code)) {
    std::error_code ignored;
    fs::rename(aside.path(), journal, ignored);
  }
  return code;
}

Code publish(const fs::path& fresh, const fs::path& target) {
  if (const Code code = injectedFault(); failed(code)) return code;
  if (const Code code = outcomeOf(os::sync(fresh.string())); failed(code)) return code;

  // The stations that could write the old file must be able to write the new one.
  std::error_code ignored;
  if (const fs::file_status old = fs::symlink_status(target, ignored); fs::is_regular_file(old)) {
    fs::permissions(fresh, old.permissions(), ignored);
  }
  InUse mark;
  if (const Code code = claim(mark, target); failed(code)) return code;
  if (const Code code = renameOverJournal(fresh, target); failed(code)) return code;
  // Unexamined: the replacement has happened, and many shares cannot sync a folder.
  os::sync(target.parent_path().string());
  return succeed();
}

Code copyBytes(const std::string& source, const std::string& target) {
  std::ifstream in(source, std::ios::binary);
  if (!in) return failFromErrno();
  std::ofstream out(target, std::ios::binary);
  std::vector<char> block(1 << 16);
  while (in && out) {
    if (const Code code = injectedFault(); failed(code)) return code;
    in.read(block.data(), std::ssize(block));
    out.write(block.data(), in.gcount());
  }
  out.close();
  return in.bad() || !out ? failFromErrno() : succeed();
}

}  // namespace

Code SideFile::make(std::string_view beside) {
  discard();
  const fs::path path = newPathBeside(resolveEntry(beside));
  if (const std::error_code answer = os::lock(markOf(path).string(), true, mark_); answer) {
    return outcomeOf(answer);
  }
  path_ = path.string();
  return succeed();
}

Code SideFile::copyDatabase(std::string_view source) {
  const fs::path from = resolvePath(source);
  if (const Code code = copyBytes(from.string(), path_); failed(code)) return code;
  // The index of a log is made again from the log.
  for (const std::string_view end : {kJournalEnd, kLogEnd}) {
    const fs::path companion = fs::path(from) += end;
    if (!present(companion)) continue;
    if (const Code code = copyBytes(companion.string(), path_ + std::string(end)); failed(code))
      return code;
  }
  return succeed();
}

void SideFile::discard() {
  if (path_.empty()) return;
  removeWithCompanions(path_);
  removeIfThere(markOf(path_));
  os::unlock(std::exchange(mark_, -1));
  path_.clear();
}

void sweepSideFiles(std::string_view folder, bool andBelow) {
  const fs::path top = resolvePath(folder);
  sweepFolder(top);
  if (!andBelow) return;
  std::error_code answer;
  for (fs::directory_iterator entry(top, answer), end; !answer && entry != end;
       entry.increment(answer)) {
    std::error_code ignored;
    if (entry->is_directory(ignored) && !entry->path().filename().string().starts_with('.'))
      sweepFolder(entry->path());
  }
}

Code InUse::acquire(std::string_view path, Mode mode) {
  release();
  // A link at the name is marked as itself, among the marks of its own folder, never where it
  // points.
  const fs::path file = resolveEntry(path), marks = marksFolderOf(file);
  const bool needless = mode == Visiting || (mode == Exclusive && !present(file));
  if (needless && !present(marks)) return succeed();

  const std::string side = (marks / upper(file.filename().string())).string();
  const auto deadline = std::chrono::steady_clock::now() + kWaitForReplacement;
  std::error_code answer = os::makeHiddenFolder(marks.string());
  if (!answer) answer = os::lock(side, mode == Exclusive, handle_);
  while (answer == std::errc::operation_would_block) {
    if (mode == Exclusive) return fail({Code::AccessDenied, "El archivo está en uso"});
    if (std::chrono::steady_clock::now() > deadline) return fail(Code::Locked);
    std::this_thread::sleep_for(10ms);
    answer = os::lock(side, false, handle_);
  }
  return answer && folderIsWritable(file.parent_path().string()) ? outcomeOf(answer) : succeed();
}

void InUse::release() {
  if (handle_ != -1) os::unlock(std::exchange(handle_, -1));
}

Code removeFile(std::string_view path) {
  const fs::path file = resolveEntry(path);
  std::error_code ignored;
  const fs::file_status status = fs::symlink_status(file, ignored);
  if (!fs::is_regular_file(status) && !fs::is_symlink(status)) {
    return fail(fs::exists(status) ? Code::AccessDenied : Code::FileNotFound);
  }
  InUse mark;
  if (const Code code = claim(mark, file); failed(code)) return code;
  std::error_code answer;
  fs::remove(file, answer);
  if (!answer) fs::remove(journalOf(file), answer);
  return outcomeOf(answer);
}

Code replaceFile(std::string_view target, const std::function<Code(const std::string&)>& write) {
  const fs::path file = resolveEntry(target);
  if (!folderExists(file.parent_path().string())) return fail(Code::PathNotFound);
  sweepFolder(file.parent_path());
  SideFile fresh;
  if (const Code code = fresh.make(file.string()); failed(code)) return code;
  Code code = write(fresh.path());
  if (!failed(code)) code = publish(fresh.path(), file);
  return code;
}

Code copyFile(std::string_view source, std::string_view target) {
  if (!fileExists(source)) return fail(Code::FileNotFound);
  if (samePath(source, target)) return succeed();
  return replaceFile(
      target, [&](const std::string& fresh) { return copyBytes(resolvePath(source), fresh); });
}

}  // namespace dialisis
