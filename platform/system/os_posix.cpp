#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <thread>

#include "platform/system/faults.h"
#include "platform/system/os.h"

namespace dialisis::os {
namespace {

std::error_code answerOf(int result) { return {result < 0 ? errno : 0, std::generic_category()}; }

bool stillNamed(int file, const std::string& path) {
  struct stat held, named;
  return fstat(file, &held) == 0 && stat(path.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

std::tm localTime(std::time_t instant) {
  std::tm local{};
  localtime_r(&instant, &local);
  return local;
}

bool mayWrite(const std::string& path) { return access(path.c_str(), W_OK) == 0; }

std::error_code sync(const std::string& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return answerOf(file);
  const std::error_code answer = answerOf(fsync(file));
  close(file);
  return answer;
}

std::error_code makeHiddenFolder(const std::string& path) {
  if (mkdir(path.c_str(), 0777) < 0) return errno == EEXIST ? std::error_code() : answerOf(-1);
  // Whoever may write beside it must be able to write in it, whatever this user's umask. Shares
  // without permissions refuse the change and do not need it.
  struct stat parent;
  if (stat((path + "/..").c_str(), &parent) == 0) chmod(path.c_str(), parent.st_mode & 07777);
  return {};
}

// flock belongs to the open file, not to the process, so two holders in one process conflict too.
// A sweep may remove a lock file that nobody holds between its opening and its locking here; the
// lock is then taken again on the file that the name now has. A few times only, since some shares
// make up the numbers that tell files apart; a lock on a file that the name no longer names
// protects nothing, so after the last try the file counts as in use.
std::error_code lock(const std::string& path, bool exclusive, intptr_t& handle) {
  constexpr int kTries = 3;
  for (int tries = 1;; ++tries) {
    int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (file < 0) {
      const std::error_code refusal = answerOf(file);
      file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
      if (file < 0) return refusal;
    }
    lockFileOpened();
    std::error_code answer = answerOf(flock(file, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB));
    if (!answer && !stillNamed(file, path)) {
      close(file);
      if (tries < kTries) continue;
      return std::make_error_code(std::errc::operation_would_block);
    }
    if (answer) {
      close(file);
    } else {
      handle = file;
    }
    return answer;
  }
}

void unlock(intptr_t handle) { close(static_cast<int>(handle)); }

std::error_code spawn(const std::vector<std::string>& arguments, std::chrono::milliseconds watch,
                      int* status) {
  std::vector<char*> list;
  for (const std::string& argument : arguments) list.push_back(const_cast<char*>(argument.c_str()));
  list.push_back(nullptr);
  pid_t child;
  const int error = posix_spawnp(&child, list.front(), nullptr, nullptr, list.data(), environ);
  if (error != 0) return {error, std::generic_category()};
  const auto giveUp = std::chrono::steady_clock::now() + watch;
  while (std::chrono::steady_clock::now() < giveUp) {
    int ending = 0;
    if (waitpid(child, &ending, WNOHANG) == child) {
      if (status) *status = WIFEXITED(ending) ? WEXITSTATUS(ending) : 128 + WTERMSIG(ending);
      return {};
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // A child that nobody waits for stays in the process table.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return {};
}

std::string textViewer() { return "xdg-open"; }

std::string executablePath() {
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).string();
}

void* loadLibrary(const std::string& path, std::string& cause) {
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) cause = dlerror();
  return library;
}

void* findSymbol(void* library, const std::string& name) { return dlsym(library, name.c_str()); }

}  // namespace dialisis::os
