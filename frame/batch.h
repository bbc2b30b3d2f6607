// The transaction in which a window runs a batch over shared files.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/procedure.h"
#include "platform/data/keyed_file.h"

namespace dialisis {

struct BatchStep {
  // What the user is told, above the cause, when it fails.
  std::string failureText;
  std::function<Code()> run;
};

struct BatchKnobs {
  std::vector<std::reference_wrapper<KeyedFile>> files;
  // The message for a transaction that cannot be opened.
  std::string cannotBegin;
  // At least one. A failed commit counts as a failure of the last.
  std::vector<BatchStep> steps;
};

// True when every step is done and committed. Otherwise nothing is written, the user has been told
// and the window has left through PROC_DESHACERYSALIR.
[[nodiscard]] bool runBatch(Procedure& window, const BatchKnobs& batch);

}  // namespace dialisis
