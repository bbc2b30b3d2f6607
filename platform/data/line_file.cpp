/*
 * Reads and appends lines through separate paths: one reader that stays open and fills a block at
 * a time, and short-lived writers. Added lines gather in `pending` and go out when it reaches a
 * block, or before a read, a flush or the close, so next() finds lines that this object has just
 * added. The open reader is what makes the file count as open, and a failed write is remembered in
 * `lost` for flush() to report.
 */
#include "platform/data/line_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/data/kept_error.h"
#include "platform/system/disk.h"
#include "platform/system/faults.h"
#include "platform/system/os.h"
#include "platform/values/text.h"

namespace dialisis {
namespace {

constexpr size_t kBlockSize = 1 << 16;
constexpr std::string_view kLineEnd = "\r\n";

Code diskFull() { return outcomeOf(make_error_code(std::errc::no_space_on_device)); }

bool endsInMidLine(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // Starts as a line end, so an empty file, where the seek fails and get() leaves it alone, counts
  // as complete.
  char last = '\n';
  file.seekg(-1, std::ios::end).get(last);
  return last != '\n';
}

// In one write, so that the lines of stations that add at once do not mix.
Code appendBytes(const std::string& path, std::string_view bytes) {
  if (diskWriteMustFail()) return diskFull();
  std::ofstream file;
  // Set before open(), since a library may ignore it on an open file. Without a buffer the bytes
  // go straight to the system.
  file.rdbuf()->pubsetbuf(nullptr, 0);
  file.open(path, std::ios::binary | std::ios::app);
  if (!file || !file.write(bytes.data(), std::ssize(bytes))) return failFromErrno();
  file.close();
  return file ? Code::Ok : failFromErrno();
}

}  // namespace

struct LineFile::State {
  Code ownTheName();
  Code writePending();
  // NoMoreRecords when the file has no more bytes.
  Code readBlock();
  std::string_view unread() const { return std::string_view(block).substr(used); }

  InUse::Mode mode = InUse::Shared;
  InUse inUse;
  std::string path;
  std::ifstream reader;
  // The byte at block[used] is the one at offset bytesRead of the file. next() moves both by the
  // same amount, and readBlock() depends on it.
  std::string block;
  size_t used = 0;
  int64_t bytesRead = 0;

  std::string pending;
  bool unsynced = false;
  // Of the first add since the last flush whose line did not reach the file.
  Error lost;
};

// Nothing of ours is ever a link, so a link at a file's name was left by someone who may write in
// the shared folder, and writing through it would empty or change a file elsewhere: the link goes,
// and the lines are written into a file of our own in its place.
Code LineFile::State::ownTheName() {
  std::error_code answer;
  if (mode == InUse::Visiting || !std::filesystem::is_symlink(path, answer)) return Code::Ok;
  if (diskWriteMustFail()) return diskFull();
  std::filesystem::remove(path, answer);
  if (answer) return outcomeOf(answer);
  if (const Code code = appendBytes(path, ""); failed(code)) return code;
  // The old reader still has the link's target open, so it must be opened anew on the file just
  // made.
  reader.close();
  reader.open(path, std::ios::binary);
  return reader.is_open() ? Code::Ok : failFromErrno();
}

Code LineFile::State::writePending() {
  if (pending.empty()) return Code::Ok;
  if (const Code code = ownTheName(); failed(code)) {
    // The lines are dropped, not kept for another try. The first error stays in `lost` for
    // flush(), and a later one does not replace it.
    pending.clear();
    if (!failed(lost.code)) lost = lastError();
    return code;
  }
  // Without this, a last line that was left without an end would run into the first of ours.
  if (endsInMidLine(path)) pending.insert(0, kLineEnd);
  const Code code = appendBytes(path, pending);
  pending.clear();
  unsynced = true;
  if (failed(code) && !failed(lost.code)) lost = lastError();
  return code;
}

Code LineFile::State::readBlock() {
  // Drops what next() has taken, so that the block begins at bytesRead: with 100 bytes read and 30
  // left over, the next bytes come from offset 130.
  block.erase(0, std::exchange(used, 0));
  const size_t kept = block.size();
  block.resize(kept + kBlockSize);
  // An earlier read to the end leaves the stream failed; clearing it lets lines added since then
  // be found.
  reader.clear();
  reader.seekg(bytesRead + static_cast<int64_t>(kept)).read(block.data() + kept, kBlockSize);
  block.resize(kept + reader.gcount());
  if (!reader && !reader.eof()) return failFromErrno();
  return block.size() > kept ? Code::Ok : Code::NoMoreRecords;
}

LineFile::LineFile(std::string label, std::string physicalName)
    : File(std::move(label), std::move(physicalName)), state_(std::make_unique<State>()) {}

LineFile::LineFile(const std::string& path) : LineFile(path, path) {
  state_->mode = InUse::Visiting;
}

LineFile::~LineFile() { close(); }

Code LineFile::open() {
  if (isOpen()) return fail(Code::AlreadyOpen);
  state_->path =
      state_->mode == InUse::Visiting ? resolvePath(physicalName()) : resolveEntry(physicalName());
  if (!fileExists(state_->path)) return fail(Code::FileNotFound);
  if (const Code code = state_->inUse.acquire(state_->path, state_->mode); failed(code))
    return code;
  state_->reader.open(state_->path, std::ios::binary);
  if (!isOpen()) {
    const Code code = failFromErrno();
    state_->inUse.release();
    return code;
  }
  state_->lost = {};
  start();
  return succeed();
}

Code LineFile::create() {
  const std::string path = resolveEntry(physicalName());
  if (fileExists(path)) return succeed();
  // A link that leads nowhere would have the file made where it points.
  std::error_code answer;
  if (std::filesystem::is_symlink(path, answer)) {
    if (diskWriteMustFail()) return diskFull();
    std::filesystem::remove(path, answer);
    if (answer) return outcomeOf(answer);
  }
  if (!folderExists(std::filesystem::path(path).parent_path().string())) {
    return fail(Code::PathNotFound);
  }
  // Opened for appending, so a file that another station has made since the check above keeps its
  // lines.
  const Code code = appendBytes(path, "");
  return failed(code) ? code : succeed();
}

void LineFile::close() {
  if (!isOpen()) return;
  const KeptError kept;
  static_cast<void>(state_->writePending());
  state_->reader.close();
  state_->inUse.release();
}

bool LineFile::isOpen() const { return state_->reader.is_open(); }

void LineFile::start() {
  state_->block.clear();
  state_->used = 0;
  state_->bytesRead = 0;
}

Code LineFile::next(std::string& line) {
  if (!isOpen()) return fail(Code::NotOpen);
  State& state = *state_;
  if (const Code code = state.writePending(); failed(code)) return code;
  size_t end = state.unread().find('\n');
  // The limit leaves room for the CR LF after a line of exactly kLongestLine bytes. Beyond it the
  // search stops without a line end, so little more than 16 MiB is ever held.
  while (end == std::string::npos && state.unread().size() <= kLongestLine + kLineEnd.size()) {
    const size_t searched = state.unread().size();
    const Code code = state.readBlock();
    if (code == Code::NoMoreRecords) break;
    if (failed(code)) return code;
    end = state.unread().find('\n', searched);
  }
  if (state.unread().empty()) return fail(Code::NoMoreRecords);

  std::string_view bytes = state.unread().substr(0, end);
  // The line end counts too: for AB CR LF, `end` is 3, `taken` is 4 and the line is AB. A last AB
  // without an end takes 2.
  const size_t taken = bytes.size() + (end != std::string::npos);
  if (bytes.ends_with('\r')) bytes.remove_suffix(1);
  if (bytes.size() > kLongestLine) {
    return fail({.code = Code::InvalidValue, .message = "Línea demasiado larga"});
  }
  line = fromWindows1252(bytes);
  state.used += taken;
  state.bytesRead += static_cast<int64_t>(taken);
  return succeed();
}

Code LineFile::add(std::string_view line) {
  if (!isOpen()) return fail(Code::NotOpen);
  std::string bytes = toWindows1252(line);
  std::ranges::replace_if(
      bytes, [](char byte) { return byte == '\r' || byte == '\n'; }, ' ');
  state_->pending.append(clip(bytes)).append(kLineEnd);
  // Below a block nothing is written, so Ok does not say that the line is on the disk; flush()
  // tells that.
  const Code code = state_->pending.size() < kBlockSize ? Code::Ok : state_->writePending();
  return failed(code) ? code : succeed();
}

Code LineFile::removeAll() {
  if (!isOpen()) return fail(Code::NotOpen);
  if (diskWriteMustFail()) return diskFull();
  // resize_file() follows links, so a link has to go first or its target would be emptied.
  if (const Code code = state_->ownTheName(); failed(code)) return code;
  std::error_code answer;
  std::filesystem::resize_file(state_->path, 0, answer);
  if (answer) return outcomeOf(answer);
  state_->pending.clear();
  state_->lost = {};
  state_->unsynced = true;
  start();
  return succeed();
}

Code LineFile::flush() {
  if (!isOpen()) return fail(Code::NotOpen);
  if (failed(state_->writePending()) || failed(state_->lost.code)) {
    // Hands over the first error and forgets it, so the next flush() answers for later adds alone.
    return fail(std::exchange(state_->lost, {}));
  }
  if (!state_->unsynced) return succeed();
  const Code code = diskWriteMustFail() ? diskFull() : outcomeOf(os::sync(state_->path));
  // A failed sync stays due, so that the next flush() tries again.
  state_->unsynced = failed(code);
  return code;
}

int64_t LineFile::byteSize() const {
  return fileSize(isOpen() ? state_->path : physicalName()) + std::ssize(state_->pending);
}

int64_t LineFile::bytesRead() const { return state_->bytesRead; }

}  // namespace dialisis
