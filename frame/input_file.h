// Choosing an outside file, and bringing it into a work file.
#pragma once

#include <string>
#include <string_view>

#include "frame/file_use.h"
#include "platform/windows/controls.h"

namespace dialisis {

struct FileEntryKnobs {
  std::string prompt;
  Ref path;
  std::string dialogTitle;
  // As chooseFile takes them.
  std::string kinds = "All Files|*.*";
  // The path that the dialog gives; a typed one stays as typed.
  bool inCapitals = false;
  Icon icon = Icon::Folder;
};

// An entry for a path and the button "Buscar archivo", in a row that a grid takes as one cell.
Control fileEntry(const FileEntryKnobs& knobs);

enum class WorkCopy {
  Made,
  // lastError() is AlreadyOpen when another station uses the old one, and else AccessDenied.
  OldOneStays,
  // lastError() tells why.
  NotCopied,
};

// Makes a work file of `files` a copy of `source`, which may be that very file, and opens it anew.
// A failure leaves the old copy.
[[nodiscard]] WorkCopy makeWorkCopy(FileUse& files, File& workFile, std::string_view source);

struct WorkCopyTexts {
  const char* noSuchFile;
  const char* oldOneStays;
  const char* notCopied;
};
// The same for the path that the user gave. False after showing the text for what went wrong.
[[nodiscard]] bool copyChosenFile(FileUse& files, File& workFile, std::string_view path,
                                  const WorkCopyTexts& texts);

// Removes a work file of `files` and opens it anew, empty. Fails while another station uses it.
Code renewWorkFile(FileUse& files, File& workFile);

}  // namespace dialisis
