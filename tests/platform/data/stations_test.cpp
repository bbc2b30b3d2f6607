// Real processes on one folder. Each opens the files for itself, after the fork.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "platform/data/transaction.h"
#include "platform/system/disk.h"
#include "tests/platform/data/sample.h"

namespace dialisis {
namespace {

using namespace std::chrono_literals;

// Runs `work` in a forked child, which has its own copy of the whole fixture: what it does to
// `live` or to a transaction object does not reach the parent. Results come back through the exit
// status, and the pipe carries one byte that says the child has got far enough.
class Process {
 public:
  explicit Process(const std::function<void(Process&)>& work) {
    if (pipe(pipe_) != 0 || (pid_ = fork()) < 0) std::abort();
    if (pid_ == 0) {
      work(*this);
      std::fflush(stdout);
      // Leaves without running destructors, so the child's copy of the fixture does not clean up
      // what the parent still uses. _exit does not flush stdio either, hence the fflush before it.
      // A failed check becomes status 1.
      _exit(testing::Test::HasFailure());
    }
    // With the parent's writing end closed, a child that dies before sayReady() gives getsReady()
    // an end of file, and so false, instead of blocking it for good.
    close(pipe_[1]);
  }
  Process(const Process&) = delete;
  // Kills a child that nobody has waited for, then reaps it, so the process is really gone, with
  // its locks, when the destructor returns.
  ~Process() {
    if (pid_ != 0) kill(pid_, SIGKILL);
    succeeds();
    close(pipe_[0]);
  }

  void sayReady() { ASSERT_EQ(write(pipe_[1], "!", 1), 1); }
  bool getsReady() {
    char byte;
    return read(pipe_[0], &byte, 1) == 1;
  }
  bool succeeds() {
    int status = -1;
    // The exchange makes sure that a child is waited for once. A second call finds 0, leaves the
    // status at -1 and returns false.
    if (pid_ != 0) waitpid(std::exchange(pid_, 0), &status, 0);
    return status == 0;
  }

 private:
  int pipe_[2];
  pid_t pid_;
};

struct Stations : SampleFolder {
  static void runAtOnce(int stations, const std::function<void(int)>& work) {
    std::vector<std::unique_ptr<Process>> processes;
    // All the children are forked before the first is waited for, so they overlap. Capturing `i`
    // by reference works because each child keeps the value from the moment of its fork.
    for (int i = 0; i < stations; ++i) {
      processes.push_back(std::make_unique<Process>([&](Process&) { work(i); }));
    }
    for (const auto& process : processes) EXPECT_TRUE(process->succeeds());
  }

  // On a loaded machine a station's turn may take longer than it is willing to wait.
  static Code patiently(const std::function<Code()>& operation) {
    // The whole operation runs again, so it must read afresh whatever it changes.
    Code code;
    do code = operation();
    while (code == Code::Locked || code == Code::ChangedByAnotherStation);
    return code;
  }

  void moveAll(SampleFile& from, SampleFile& to) {
    const FieldCopier copier(from.fields(), to.fields());
    // An ASSERT that fails below returns early, and the destructor then rolls back what was moved
    // so far.
    Transaction transaction;
    ASSERT_OK(transaction.begin({from, to}, 30s));
    for (from.start(); !failed(from.next());) {
      copier.copy();
      ASSERT_OK(to.add());
      ASSERT_OK(from.remove());
    }
    ASSERT_OK(transaction.commit());
  }
};

TEST_F(Stations, ThatCreateAFileAtOnceAllSucceed) {
  for (int round = 0; round < 10; ++round) {
    runAtOnce(4, [&](int station) {
      // Several stations may find no file and all go on to create it, so create() must accept a
      // file that another has just made.
      if (live.open() == Code::FileNotFound) createAndOpen(live);
      ASSERT_OK(live.addNew(station));
    });
    ASSERT_EQ(other.value("SELECT count(*) FROM Vivos"), "4");
    ASSERT_OK(removeFile("Vivos.db"));
  }
}

TEST_F(Stations, ThatInsertAndChangeAtOnceLoseNothing) {
  fillLive(1);
  runAtOnce(4, [&](int station) {
    ASSERT_OK(patiently([&] { return live.open(); }));
    for (int i = 0; i < 25; ++i) {
      // Station 0 takes codes 100 to 124 and station 3 takes 400 to 424, so no code clashes with
      // another or with record 1.
      ASSERT_OK(patiently([&] { return live.addNew(100 * (station + 1) + i); }));
      ASSERT_OK(patiently([&] {
        // Looking the record up inside the retried step restores Centro from the file; otherwise a
        // put() that failed would leave its increment behind and the next try would add a second
        // one.
        Code code = live.lookUp(live.KeyCodigo, {1});
        if (!failed(code)) code = live.watch(live.position());
        ++live.Centro;
        return failed(code) ? code : live.put();
      }));
    }
  });
  // 1 + 4 * 25 = 101 records, and 4 * 25 = 100 increments of record 1. A lost update would make
  // the sum smaller.
  EXPECT_EQ(other.value("SELECT count(*), sum(Centro) FROM Vivos"), "101|100");
}

TEST_F(Stations, ThatNameTheSameFilesInOppositeOrdersTakeTurns) {
  fillLive(5);
  ASSERT_OK(history.create());
  runAtOnce(2, [&](int station) {
    ASSERT_OK(live.open());
    ASSERT_OK(history.open());
    for (int i = 0; i < 10; ++i) station == 0 ? moveAll(live, history) : moveAll(history, live);
  });
  // Which file ends up with the records depends on who ran last, so the check is on the sum.
  // Stations that blocked each other would fail in begin() after its 30 seconds.
  EXPECT_EQ(other.value("SELECT (SELECT count(*) FROM Vivos) + (SELECT count(*) FROM Historia)"),
            "5");
}

TEST_F(Stations, TransactionHoldsOffWritersAndReplacementUntilItsProcessDies) {
  fillLive(1);
  ASSERT_OK(live.copyTo("copia.db"));
  Transaction transaction;
  {
    Process holder([&](Process& self) {
      ASSERT_OK(live.open());
      ASSERT_OK(transaction.begin({live}));
      ASSERT_OK(live.removeAll());
      self.sayReady();
      // Keeps the transaction open until the destructor of `holder` kills the process, so neither
      // a commit nor a rollback is ever called.
      pause();
    });
    ASSERT_TRUE(holder.getsReady());
    EXPECT_EQ(live.replaceWith("copia.db"), Code::AccessDenied);
    EXPECT_EQ(removeFile("Vivos.db"), Code::AccessDenied);
    // Reading is still possible, and shows the record that the holder has removed but not
    // committed.
    ASSERT_OK(live.open());
    EXPECT_THAT(codes(live), testing::ElementsAre(1));
    EXPECT_EQ(transaction.begin({live}, 200ms), Code::Locked);
  }
  // The holder has been killed and reaped here, so its lock is gone; the look-up below shows that
  // its removal was undone.
  ASSERT_OK(transaction.begin({live}, 200ms));
  ASSERT_OK(live.lookUp(live.KeyCodigo, {1}));
}

// Nearly all of the mover's time goes in commits, so that is where most kills land.
// Checking a file of ours again in the middle of a transaction, as the recovery does once the user
// has said yes, must keep what the transaction read as it is until the commit: closing a file
// that SQLite holds drops every lock of the process on it.
TEST_F(Stations, CheckingAFileThatATransactionReadKeepsThemFromChangingIt) {
  createAndOpen(live);
  other.run("INSERT INTO Vivos (Codigo, Centro, Nombre) VALUES (1, 105, 'Ana')");
  // Uses a separate process because file locks belong to a process: a second connection in this
  // one would not test them.
  const auto anotherStationWrites = [&] {
    const std::string command =
        "sqlite3 '" + live.physicalName() + "' 'BEGIN EXCLUSIVE; COMMIT;' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
  };
  Transaction transaction;
  ASSERT_OK(transaction.begin({live}));
  live.start();
  ASSERT_OK(live.next());
  EXPECT_FALSE(anotherStationWrites());
  ASSERT_OK(live.checkForeign(live.physicalName()));
  EXPECT_FALSE(anotherStationWrites());
  transaction.rollBack();
  // Shows that the refusals above came from the lock and not from a command that cannot run at
  // all.
  EXPECT_TRUE(anotherStationWrites());
}

TEST_F(Stations, KilledWhileMovingRecordsLeaveThemAllInOneFile) {
  fillLive(20);
  ASSERT_OK(history.create());
  for (int round = 0; round < 40; ++round) {
    {
      Process mover([&](Process& self) {
        ASSERT_OK(live.open());
        ASSERT_OK(history.open());
        self.sayReady();
        while (!HasFailure()) {
          moveAll(live, history);
          moveAll(history, live);
        }
      });
      ASSERT_TRUE(mover.getsReady());
      // The delays run from 0 to 39 * 700 us, about 27 ms, so the kills fall at different points
      // of the moves. Each round starts from whatever the one before left in the files.
      std::this_thread::sleep_for(round * 700us);
    }
    ASSERT_THAT(other.value("SELECT (SELECT count(*) FROM Vivos), (SELECT count(*) FROM Historia)"),
                testing::AnyOf("20|0", "0|20"));
  }
  ASSERT_OK(live.checkForeign("Vivos.db"));
  ASSERT_OK(history.checkForeign("Historia.db"));
}

}  // namespace
}  // namespace dialisis
