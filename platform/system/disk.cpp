// Files in use, and removing, replacing and copying files that are not.
#include "platform/system/disk.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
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

void discard(const fs::path& path) {
  std::error_code ignored;
  fs::remove(path, ignored);
}

fs::path marksFolderOf(const fs::path& file) { return file.parent_path() / ".en-uso"; }

fs::path journalOf(fs::path database) { return database += "-journal"; }

// Random, since several stations may be writing in the folder.
fs::path newPathBeside(const fs::path& file) {
  std::random_device random;
  return file.parent_path() / (".nuevo-" + std::to_string(uint64_t{random()} << 32 | random()));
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
  const fs::path journal = journalOf(target), aside = newPathBeside(target);
  if (!present(journal)) return renameFile(fresh, target);
  if (const Code code = renameFile(journal, aside); failed(code)) return code;
  const Code code = renameFile(fresh, target);
  if (failed(code)) {
    std::error_code ignored;
    fs::rename(aside, journal, ignored);
  } else {
    discard(aside);
  }
  return code;
}

Code publish(const fs::path& fresh, const fs::path& target) {
  if (const Code code = injectedFault(); failed(code)) return code;
  if (const Code code = outcomeOf(os::sync(fresh.string())); failed(code)) return code;

  // The stations that could write the old file must be able to write the new one.
  std::error_code ignored;
  if (const fs::file_status old = fs::status(target, ignored); fs::is_regular_file(old)) {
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

Code InUse::acquire(std::string_view path, Mode mode) {
  release();
  const fs::path file = resolvePath(path), marks = marksFolderOf(file);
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
  const fs::path file = resolvePath(path);
  if (!fileExists(file.string())) {
    return fail(present(file) ? Code::AccessDenied : Code::FileNotFound);
  }
  InUse mark;
  if (const Code code = claim(mark, file); failed(code)) return code;
  std::error_code answer;
  fs::remove(file, answer);
  if (!answer) fs::remove(journalOf(file), answer);
  return outcomeOf(answer);
}

Code replaceFile(std::string_view target, const std::function<Code(const std::string&)>& write) {
  const fs::path file = resolvePath(target);
  if (!folderExists(file.parent_path().string())) return fail(Code::PathNotFound);
  const fs::path fresh = newPathBeside(file);
  Code code = write(fresh.string());
  if (!failed(code)) code = publish(fresh, file);
  if (failed(code)) discard(fresh);
  discard(journalOf(fresh));
  return code;
}

Code copyFile(std::string_view source, std::string_view target) {
  if (!fileExists(source)) return fail(Code::FileNotFound);
  if (samePath(source, target)) return succeed();
  return replaceFile(
      target, [&](const std::string& fresh) { return copyBytes(resolvePath(source), fresh); });
}

}  // namespace dialisis
