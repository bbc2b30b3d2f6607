/*
 * Repeats a process that writes files while something hinders it, and checks that what the user
 * was told agrees with what became of the files. A round starts the process, takes a snapshot or
 * keeps an earlier one, hinders the action, answers the messages, leaves and compares. Both tests
 * end with an undisturbed run, which must report success and change something.
 */
#include "tests/support/writing_process.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/system/disk.h"
#include "platform/system/faults.h"
#include "tests/support/folder.h"

namespace dialisis {
namespace {

// Ends the test with a failure when a process keeps meeting the fault however late it comes.
constexpr int kMostWrites = 5000;

using State = std::vector<std::string>;

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != text.npos;
}

// Rows are read in rowid order, so two snapshots of unchanged files are equal line by line. The
// other paths are represented by their size and hash, which keeps the failure messages readable.
State stateOf(OtherStation& otherStation, const WritingProcess& process) {
  State state;
  for (KeyedFile* file : process.files) {
    state.push_back("== " + file->label());
    for (std::string& row :
         otherStation.rows("SELECT * FROM \"" + file->label() + "\" ORDER BY rowid")) {
      state.push_back(std::move(row));
    }
  }
  for (const std::string& path : process.paths) {
    const std::string bytes = readBytes(path);
    state.push_back("== " + path + ": " + std::to_string(bytes.size()) + " bytes, hashed " +
                    std::to_string(std::hash<std::string>()(bytes)));
  }
  return state;
}

// The first lines that differ, for a failure's message; empty when none does.
std::string changes(const State& before, const State& after) {
  std::string text;
  int shown = 0;
  for (size_t i = 0; i < std::max(before.size(), after.size()) && shown < 3; ++i) {
    const std::string was = i < before.size() ? before[i] : "(none)";
    const std::string is = i < after.size() ? after[i] : "(none)";
    if (was == is) continue;
    text += "\n  line " + std::to_string(i) + " was: " + was + "\n  and is: " + is;
    ++shown;
  }
  return text;
}

// What the user was told, from the action until the process waits in a window or has ended.
struct Told {
  std::vector<std::string> messages;
  // Both flags can be set in one run. That satisfies neither succeeded() nor the checks for a
  // reported failure, so contradictory messages fail the test.
  bool failure = false;
  bool success = false;

  std::string all() const {
    std::string text;
    for (const std::string& each : messages) text += "\n  " + each;
    return text.empty() ? " nothing" : text;
  }
};

bool tellsOfSuccess(const WritingProcess& process, const std::string& text) {
  return std::ranges::any_of(process.successes,
                             [&](const std::string& success) { return contains(text, success); });
}

// Answers messages until none is left, noting what they tell. A message that is neither a success
// nor among the process's answers counts as a failure, so unforeseen errors need not be listed.
Told answerAll(Operator& user, const WritingProcess& process) {
  Told told;
  while (!user.message().empty()) {
    const std::string message = user.message();
    told.messages.push_back(message);
    if (told.messages.size() > 100) {
      ADD_FAILURE() << "The messages do not end:" << told.all();
      break;
    }
    const auto answer = std::ranges::find_if(
        process.answers, [&](const Answer& each) { return contains(message, each.text); });
    const bool known = answer != process.answers.end();
    // Success is looked for first, so a text that fits both counts as success. A known answer not
    // marked as a failure, such as a plain question, sets neither flag.
    if (tellsOfSuccess(process, message)) {
      told.success = true;
    } else if (!known || answer->failure) {
      told.failure = true;
    }
    user.answer(message, known ? answer->button : "");
  }
  // Ending the application is a way of telling, and the files must survive it.
  if (currentScene()->halted) told.failure = true;
  // Success may also be shown in the window itself instead of a message.
  if (user.innermost<WindowView>()) {
    told.success |= std::ranges::any_of(
        process.successes, [&](const std::string& success) { return user.seesText(success); });
  }
  return told;
}

// A process that declares no success texts succeeds by telling of no failure.
bool succeeded(const WritingProcess& process, const Told& told) {
  return !told.failure && (process.successes.empty() || told.success);
}

// Closes what the process left open, giving up whatever it still holds unsaved.
void leave(Operator& user) {
  // As when the application is started again.
  if (currentScene()->halted) stopProcedures();
  // Each try closes one window or answers one message. The limit stops a window that refuses to
  // close from looping forever.
  for (int tries = 0; tries < 20 && !user.finished(); ++tries) {
    const std::string message = user.message();
    if (message.empty()) {
      user.close();
    } else {
      // Confirms that the unsaved work is to be given up.
      user.answer(message, contains(message, "desea cancelar") ? "Si" : "");
    }
  }
  ASSERT_TRUE(user.finished()) << user.title();
}

// Checks the undisturbed run. The snapshot comes after leave(), so it shows what remains once
// every window is closed.
void expectDone(Operator& user, OtherStation& otherStation, const WritingProcess& process,
                const Told& told, const State& before) {
  EXPECT_TRUE(succeeded(process, told)) << "Without a fault, the user was told:" << told.all();
  leave(user);
  EXPECT_NE(changes(before, stateOf(otherStation, process)), "") << "The process changed nothing";
}

}  // namespace

// Fails the first write, then the second and so on, until a run ends without reaching the fault.
// With three writes, rounds 1 to 3 meet it and round 4 goes to expectDone().
void failEachWrite(Operator& user, OtherStation& otherStation, const WritingProcess& process,
                   bool andLater) {
  process.start();
  State before = stateOf(otherStation, process);
  for (int nth = 1; nth < kMostWrites; ++nth) {
    SCOPED_TRACE("Write " + std::to_string(nth) + " failed");
    // The first round uses the process started above for the snapshot.
    if (nth > 1) process.start();
    // Set after the start, so that the count begins with the action's own writes.
    failDiskWrite(nth, andLater);
    process.act();
    const Told told = answerAll(user, process);
    const bool faulted = diskFaultHappened();
    // Disarmed before leaving and taking snapshots, which must not meet the fault themselves.
    failDiskWrite(0);
    if (!faulted) {
      ASSERT_GT(nth, 1) << "The process writes nothing";
      return expectDone(user, otherStation, process, told, before);
    }
    // A process that retries may overcome the fault. Its changes are then real, and the snapshot
    // moves forward so that the next round compares with them. If it reports a failure instead,
    // the strict checks below apply.
    if (process.retries && succeeded(process, told)) {
      leave(user);
      const State after = stateOf(otherStation, process);
      ASSERT_NE(changes(before, after), "") << "Success was told, yet nothing changed";
      before = after;
      continue;
    }
    ASSERT_TRUE(told.failure && !told.success) << "The user was told:" << told.all();
    leave(user);
    // After a reported failure the files must be exactly as before, with nothing half written.
    ASSERT_EQ(changes(before, stateOf(otherStation, process)), "")
        << "The user was told:" << told.all();
  }
  FAIL() << "The process never got through";
}

void holdEachFile(Operator& user, OtherStation& otherStation, const WritingProcess& process) {
  ASSERT_FALSE(process.holds.empty());
  // One commit is enough to show how the process meets a file that cannot even be read.
  std::vector<Hold> holds = process.holds;
  const auto first = std::ranges::find_if(holds, [](const Hold& hold) { return hold.transaction; });
  // Holds on A and B give three rounds: A, B, and A committing. The pointer is copied into the new
  // element before push_back can move the vector and invalidate `first`.
  if (first != holds.end())
    holds.push_back({.transaction = first->transaction, .committing = true});
  State before;
  for (const Hold& hold : holds) {
    SCOPED_TRACE("Another station holds " +
                 (hold.transaction ? hold.transaction->label() : hold.inUse) +
                 (hold.committing ? " committing" : ""));
    process.start();
    // Taken before the lock, because a file held as in a commit could not be read for it.
    before = stateOf(otherStation, process);
    InUse openElsewhere;
    if (hold.transaction) {
      otherStation.lock(*hold.transaction, hold.committing);
    } else {
      ASSERT_EQ(openElsewhere.acquire(hold.inUse, InUse::Shared), Code::Ok);
    }
    process.act();
    const Told told = answerAll(user, process);
    // Both holds end before leaving and comparing, which need the files free.
    otherStation.unlock();
    openElsewhere.release();
    EXPECT_TRUE(told.failure && !told.success) << "The user was told:" << told.all();
    leave(user);
    ASSERT_EQ(changes(before, stateOf(otherStation, process)), "")
        << "The user was told:" << told.all();
    std::vector<std::string> paths = process.paths;
    // A process that gave up must also have let go: its tables can be written at once, and no path
    // is still in use.
    for (KeyedFile* file : process.files) {
      EXPECT_TRUE(otherStation.canWriteAtOnce(*file)) << file->label() << " is left locked";
      paths.push_back(file->physicalName());
    }
    for (const std::string& path : paths) {
      InUse alone;
      EXPECT_EQ(alone.acquire(path, InUse::Exclusive), Code::Ok) << path << " is left in use";
    }
  }
  // With nothing held, the same process must get through. `before` is the last round's snapshot,
  // which still applies because the held rounds changed nothing.
  process.start();
  process.act();
  expectDone(user, otherStation, process, answerAll(user, process), before);
}

}  // namespace dialisis
