// A process that writes, run as a user runs it while the disk fails and while another station holds
// its files. Whatever goes wrong, the user must be told, and the files must be as they were.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/data/keyed_file.h"
#include "tests/support/operator.h"
#include "tests/support/other_station.h"

namespace dialisis {

// What another station holds while the process runs: a transaction on a keyed file, or a file that
// it has open, as its own list would have.
struct Hold {
  KeyedFile* transaction = nullptr;
  std::string inUse;
  // The transaction is committing, and nobody can even read the file.
  bool committing = false;
};

// A question or notice on the way, by a part of its text, with the button to press; an empty button
// is the default one.
struct Answer {
  std::string text;
  std::string button;
  // It is how the process tells of a failure.
  bool failure = false;
};

struct WritingProcess {
  // Opens the windows as far as the action that writes.
  std::function<void()> start;
  // That action. What it then asks and tells is answered afterwards.
  std::function<void()> act;
  // Any other message tells of a failure.
  std::vector<Answer> answers;
  // Any of these, in a message or in the window, says that the process is done. With none, done is
  // that nothing at all is told.
  std::vector<std::string> successes;
  // What must be all or nothing: keyed files by their records, other files byte for byte.
  std::vector<KeyedFile*> files;
  std::vector<std::string> paths;
  std::vector<Hold> holds;
  // It tries a failed write again by itself, so a run that meets a fault may yet succeed, wholly.
  bool retries = false;
};

// For every N from 1 until a run gets through without a fault: the Nth disk write of the run fails,
// the user is told without a word of success, and the files stay as they were. The run without a
// fault must then succeed and change them. With `andLater`, as on a full disk, every write from the
// Nth on fails.
void failEachWrite(Operator& user, OtherStation& otherStation, const WritingProcess& process,
                   bool andLater = false);

// For each hold in turn, and for the first file held while it commits: the user is told, nothing
// changes, and once the other station lets go, nothing is left locked. Then the process succeeds.
void holdEachFile(Operator& user, OtherStation& otherStation, const WritingProcess& process);

}  // namespace dialisis
