/*
 * Keeps one generated data set for each patient count, month count and current month, and has a
 * child process build it when its folder is absent. DemoFolder then works in the cached folder
 * itself or copies it into its scratch folder, and sets the main centre either way.
 */
#include "bench/support.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "platform/dictionary/globals.h"
#include "platform/values/date.h"

namespace dialisis {
namespace {

namespace fs = std::filesystem;

void runDemo(const fs::path& folder, int patients, int months) {
  std::string words[] = {builtFile("bin/dialisis-demo"), folder, std::to_string(patients),
                         std::to_string(months)};
  char* arguments[] = {words[0].data(), words[1].data(), words[2].data(), words[3].data(), nullptr};
  pid_t child = 0;
  // Stays -1 if the child cannot be started, so a failed spawn and a non-zero exit are both caught
  // below.
  int status = -1;
  if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments, environ) == 0) {
    waitpid(child, &status, 0);
  }
  require(status == 0, "running " + words[0]);
}

// Named by the month too, because the demonstration data end in the current one.
fs::path cachedFolder(int patients, int months) {
  const fs::path folder = builtFile("bench-data/" + std::to_string(patients) + "x" +
                                    std::to_string(months) + "-" + today().firstOfMonth().iso());
  if (fs::exists(folder)) return folder;
  // The final name appears only after the generator has succeeded, so a run cut short leaves
  // nothing that the test above would take for finished data.
  const fs::path unfinished = folder.string() + ".part";
  fs::remove_all(unfinished);
  fs::create_directories(unfinished);
  runDemo(unfinished, patients, months);
  fs::rename(unfinished, folder);
  return folder;
}

}  // namespace

DemoFolder::DemoFolder(int patients, int months, Use use) {
  const fs::path cached = cachedFolder(patients, months);
  if (use == Scratch) {
    fs::copy(cached, scratch_.path(), fs::copy_options::recursive);
  } else {
    // These benches share the cached files, so anything they wrote would carry over to later runs.
    fs::current_path(cached);
    GLO.PathArchivos = cached.string();
  }
  GLO.Cuenta = kCentre;
}

void require(Code code) {
  if (failed(code)) require(false, lastError().describe());
}

void require(bool condition, const std::string& what) {
  if (condition) return;
  // std::exit does not unwind the stack, so the destructors of the bench's local objects do not
  // run.
  std::cerr << "The bench failed: " << what << '\n';
  std::exit(EXIT_FAILURE);
}

}  // namespace dialisis
