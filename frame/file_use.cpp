#include "frame/file_use.h"

#include <algorithm>

#include "frame/warnings.h"
#include "platform/windows/runtime.h"

namespace dialisis {
namespace {

using namespace std::chrono_literals;

// A long transaction at another station, such as a month being closed, holds its files that long.
constexpr auto kWaitForOtherStation = 10s;

void APE_CREAR(File& file) {
  if (failed(file.create())) AVISOESTANDARTEXTO(AVISO_ERRORCREACION, file.physicalName());
  if (failed(file.open())) AVISOESTANDARTEXTO(AVISO_ERRORAPERTURACREADO, file.physicalName());
}

// The file-open check: opens the file, creating it or rebuilding its keys when it must. It returns
// only with the file open; otherwise it says why and ends the application.
void CONTROLAAPERTURA(File& file) {
  const std::string& name = file.physicalName();
  Code code = file.open();
  // Opening is also what recovers a file from an interrupted transaction.
  if (code == Code::Locked) code = file.openWaiting(kWaitForOtherStation);

  if (code == Code::FileNotFound) return APE_CREAR(file);
  if (code == Code::InvalidFile) AVISOESTANDARTEXTO(AVISO_ARCHIVOINVALIDO, name);
  if (code == Code::KeysNeedRebuilding) {
    AVISOESTANDARTEXTO(AVISO_CLAVEINVALIDA, name);
    if (failed(file.rebuildKeys())) AVISOESTANDARTEXTO(AVISO_ERRORRECONSTRUCCION, name);
    code = file.open();
  }
  if (failed(code) && code != Code::AlreadyOpen) {
    AVISOESTANDARTEXTO(AVISO_ERRORACCESO, name);
    halt("Error en disco");
  }
}

}  // namespace

FileUse::FileUse(const Files& files) {
  for (File& file : files) take(file);
}

void FileUse::take(File& file) {
  if (std::ranges::any_of(taken_, [&](auto& taken) { return taken.get() == &file; })) return;
  if (file.openCounter == 0) CONTROLAAPERTURA(file);
  ++file.openCounter;
  taken_.emplace_back(&file);
}

void FileUse::release(File& file) {
  std::erase_if(taken_, [&](auto& taken) { return taken.get() == &file; });
}

Code FileUse::without(File& file, const std::function<Code()>& action) {
  release(file);
  const Code code = action();
  const Error error = lastError();
  take(file);
  return failed(code) ? fail(error) : succeed();
}

void FileUse::Release::operator()(File* file) const {
  if (--file->openCounter == 0) file->close();
}

}  // namespace dialisis
