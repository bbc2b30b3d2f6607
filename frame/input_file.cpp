/*
 * Lets the user choose an outside file and brings it into a work file. makeWorkCopy and
 * renewWorkFile do their work as a step passed to FileUse::without, and take the Code that comes
 * back as the result. copyChosenFile adds the user's side: it checks that the source exists, then
 * turns the stage that failed into one of the caller's texts.
 */
#include "frame/input_file.h"

#include "frame/questions.h"
#include "platform/system/disk.h"
#include "platform/windows/message.h"

namespace dialisis {
namespace {

constexpr int kPathWidth = 60;

// An exclusive hold that cannot be had counts as AlreadyOpen whatever its own code was, but keeps
// its own message.
Code checkReplaceable(const std::string& path) {
  if (!folderIsWritable(resolvePath(joinPath(path, "..")))) return fail(Code::AccessDenied);
  InUse mark;
  if (!failed(mark.acquire(path, InUse::Exclusive))) return Code::Ok;
  return fail({Code::AlreadyOpen, lastError().message});
}

}  // namespace

Control fileEntry(const FileEntryKnobs& knobs) {
  // Captures a copy of the knobs, because the button runs this after fileEntry has returned. A
  // dialog left without a choice changes nothing.
  const auto choose = [knobs] {
    const auto chosen = chooseFile(knobs.dialogTitle, knobs.path.get().str(), knobs.kinds);
    if (chosen && !knobs.path.set(knobs.inCapitals ? upper(*chosen) : *chosen)) {
      message("La ruta del archivo es demasiado larga");
    }
  };
  return row({entry(knobs.prompt, knobs.path, {}).width(kPathWidth),
              button("", choose).icon(knobs.icon).name("Buscar archivo").tip("Buscar archivo")});
}

WorkCopy makeWorkCopy(FileUse& files, File& workFile, std::string_view source) {
  // Names the stage reached: it turns to NotCopied just before the copy starts, so a failure any
  // earlier reports that the old file stays.
  WorkCopy failure = WorkCopy::OldOneStays;
  const Code code = files.without(workFile, [&] {
    if (failed(checkReplaceable(workFile.physicalName()))) return lastError().code;
    failure = WorkCopy::NotCopied;
    return copyFile(source, workFile.physicalName());
  });
  return failed(code) ? failure : WorkCopy::Made;
}

bool copyChosenFile(FileUse& files, File& workFile, std::string_view path,
                    const WorkCopyTexts& texts) {
  if (!fileExists(path)) {
    message(texts.noSuchFile);
    return false;
  }
  const WorkCopy copy = makeWorkCopy(files, workFile, path);
  if (copy == WorkCopy::Made) return true;
  reportFailure(copy == WorkCopy::OldOneStays ? texts.oldOneStays : texts.notCopied);
  return false;
}

Code renewWorkFile(FileUse& files, File& workFile) {
  return files.without(workFile, [&] {
    const Code code = removeFile(workFile.physicalName());
    // A file that is already gone is as good as removed.
    return code == Code::FileNotFound ? Code::Ok : code;
  });
}

}  // namespace dialisis
