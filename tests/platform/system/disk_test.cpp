/*
 * Tests the file operations that stations sharing a folder rely on: finding paths in any case,
 * replacing and removing files, and marking them as in use. Replacement is tried with failing
 * writes, killed processes, a folder without write permission and links. Most tests compare the
 * complete list of names in a folder before and after, so that a side file or mark left behind
 * shows up. Processes made with fork play the other stations.
 */
#include "platform/system/disk.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>

#include "platform/system/faults.h"
#include "platform/system/os.h"
#include "tests/support/folder.h"

namespace dialisis {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

Names namesIn(const char* folder) {
  Names names;
  // Hidden names are included, which is how side files and marks become visible to the tests.
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

class Disk : public testing::Test {
 protected:
  Disk() {
    writeBytes("Datos.db", "old");
    writeBytes("nuevo", std::string(100'000, 'n'));
  }

  DataFolder folder;
};

TEST_F(Disk, PathsFindWhatExistsInAnyCase) {
  ASSERT_EQ(makeFolder("Año\\Envíos"), Code::Ok);
  // The folders exist already, in another case and with other separators. They must be found, not
  // made a second time.
  ASSERT_EQ(makeFolder("AÑO/envíos/"), Code::Ok);
  // The parts that exist take the case they have on disk, and the missing one stays as written.
  EXPECT_EQ(resolvePath("año\\ENVÍOS\\Falta.txt"), currentFolder() + "/Año/Envíos/Falta.txt");
  EXPECT_EQ(fileSize(joinPath(folder.path(), "\\año\\..\\DATOS.DB")), 3);
  EXPECT_TRUE(samePath("datos.DB", "./Datos.db"));
  // Neither exists, so only the names can be compared, again without regard to case.
  EXPECT_TRUE(samePath("falta", "FALTA"));
  EXPECT_FALSE(samePath("Datos.db", "falta"));
  EXPECT_FALSE(fileExists("Año"));
  EXPECT_NE(makeFolder("Datos.db"), Code::Ok);
  EXPECT_EQ(setCurrentFolder("falta"), Code::PathNotFound);
}

TEST_F(Disk, ACopyIsJudgedByItsOwnResult) {
  EXPECT_EQ(copyFile("falta", "Datos.db"), Code::FileNotFound);
  EXPECT_EQ(copyFile("nuevo", "falta/Datos.db"), Code::PathNotFound);
  // Both names mean the same file. The copy succeeds and must not empty it.
  EXPECT_EQ(copyFile("DATOS.DB", "Datos.db"), Code::Ok);
  EXPECT_EQ(readBytes("Datos.db"), "old");
}

TEST_F(Disk, WhicheverWriteFailsTheOldFileKeepsItsJournalAndTheNewOneGetsNone) {
  writeBytes("Datos.db-journal", "hot");
  const Names before = namesIn(".");
  int nth = 1;
  // Arms the fault for the next write in turn and copies again. The loop ends with the first copy
  // that needs fewer than nth writes, so each write has failed once by then.
  for (; failDiskWrite(nth), failed(copyFile("nuevo", "datos.db")); ++nth) {
    // Shows that the copy failed by the fault set here and not for some other reason.
    ASSERT_TRUE(diskFaultHappened());
    EXPECT_EQ(lastError().describe(), "No queda espacio en el disco (28)");
    EXPECT_EQ(readBytes("Datos.db") + readBytes("Datos.db-journal"), "oldhot");
    EXPECT_EQ(namesIn("."), before);
  }
  // At least three different writes must have failed, or the loop tested too little.
  EXPECT_GT(nth, 3);
  EXPECT_FALSE(diskFaultHappened());
  // The last fault was never reached and is still armed, so it is taken away.
  failDiskWrite(0);
  EXPECT_EQ(readBytes("Datos.db"), readBytes("nuevo"));
  // The old journal goes with the old file. SQLite would otherwise take it for the journal of the
  // new one and roll its pages back into it.
  EXPECT_EQ(namesIn("."), (Names{"Datos.db", "nuevo"}));
}

TEST_F(Disk, AFileStaysUntilItsLastUserLeaves) {
  writeBytes("Datos.db-journal", "hot");
  InUse first, second;
  ASSERT_EQ(first.acquire("Datos.db", InUse::Shared), Code::Ok);
  ASSERT_EQ(second.acquire("DATOS.DB", InUse::Visiting), Code::Ok);
  first.release();
  // The visiting mark alone is enough to refuse both removal and replacement.
  EXPECT_EQ(removeFile("datos.db"), Code::AccessDenied);
  EXPECT_EQ(copyFile("nuevo", "Datos.db"), Code::AccessDenied);
  EXPECT_EQ(readBytes("Datos.db"), "old");
  second.release();
  EXPECT_EQ(removeFile("datos.db"), Code::Ok);
  // The journal went with its file. The folder of marks stays.
  EXPECT_EQ(namesIn("."), (Names{".en-uso", "nuevo"}));
  EXPECT_EQ(removeFile("datos.db"), Code::FileNotFound);
}

TEST_F(Disk, AnotherProcessHoldsItsMarkUntilItIsKilled) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const pid_t station = fork();
  if (station == 0) {
    InUse mark;
    // The byte tells the parent that the mark is held. The process then waits with it until it is
    // killed.
    if (!failed(mark.acquire("Datos.db", InUse::Exclusive)) && write(ends[1], "+", 1) == 1) pause();
    // Ends without running the destructors and the test report that belong to the parent.
    _exit(1);
  }
  // Closed before reading: while the parent kept this end open, a child that failed would leave
  // the read waiting forever.
  close(ends[1]);
  char held = 0;
  ASSERT_EQ(read(ends[0], &held, 1), 1) << "The other process took no mark";
  close(ends[0]);
  InUse mark;
  EXPECT_EQ(mark.acquire("Datos.db", InUse::Shared), Code::Locked);
  kill(station, SIGKILL);
  // Waits until the process is really gone, as only then has the system released its lock.
  waitpid(station, nullptr, 0);
  EXPECT_EQ(mark.acquire("Datos.db", InUse::Exclusive), Code::Ok);
}

TEST_F(Disk, AReplacementRemovesWhatInterruptedOnesLeftButNotWhatAStationIsWriting) {
  ASSERT_EQ(makeFolder("PAMI"), Code::Ok);
  // As a kill or a power cut leaves them, with or without the mark of the station that was writing.
  for (const char* path :
       {".nuevo-17", ".nuevo-17-journal", ".nuevo-18-journal", ".nuevo-19", ".nuevo-19.en-uso",
        ".nuevo-19-wal", ".nuevo-19-shm", ".nuevo-22-wal", "PAMI/.nuevo-20"}) {
    writeBytes(path, std::string(100'000, 'x'));
  }
  // Left by a kill between taking the mark and making the file.
  writeBytes(".nuevo-21.en-uso", "");
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const pid_t station = fork();
  if (station == 0) {
    SideFile writing;
    if (!failed(writing.make("Datos.db"))) {
      writeBytes(writing.path(), "half");
      // Gives the file in progress the companions of a database, which must be spared with it.
      for (const char* companion : {"-wal", "-shm"}) writeBytes(writing.path() + companion, "");
      const std::string name = baseName(writing.path());
      if (write(ends[1], name.data(), name.size()) == std::ssize(name)) pause();
    }
    _exit(1);
  }
  close(ends[1]);
  // Filled with zeros and read one byte short, so that the name always ends in a zero.
  char name[64] = {};
  ASSERT_GT(read(ends[0], name, sizeof name - 1), 0) << "The other process wrote no side file";
  close(ends[0]);

  ASSERT_EQ(copyFile("nuevo", "Datos.db"), Code::Ok);
  // The leftovers of dead processes are gone. The file being written stays, with its mark and both
  // companions.
  EXPECT_EQ(namesIn("."), (Names{"Datos.db", "PAMI", "nuevo", name, name + std::string(".en-uso"),
                                 name + std::string("-wal"), name + std::string("-shm")}));
  EXPECT_EQ(readBytes(name), "half");
  // Only the folder of the file replaced is swept, so this one waits for the next copy into it.
  EXPECT_EQ(namesIn("PAMI"), Names{".nuevo-20"});
  ASSERT_EQ(copyFile("nuevo", "PAMI/envio.txt"), Code::Ok);
  EXPECT_EQ(namesIn("PAMI"), Names{"envio.txt"});

  kill(station, SIGKILL);
  waitpid(station, nullptr, 0);
  ASSERT_EQ(copyFile("Datos.db", "copia"), Code::Ok);
  // With its writer dead the side file is a leftover like the others, and a copy to a different
  // name in the folder removes it.
  EXPECT_EQ(namesIn("."), (Names{"Datos.db", "PAMI", "copia", "nuevo"}));
}

TEST_F(Disk, ExportingAndVisitingLeaveNoTrace) {
  ASSERT_EQ(makeFolder("fuera"), Code::Ok);
  EXPECT_EQ(copyFile("Datos.db", "fuera/copia"), Code::Ok);
  EXPECT_EQ(copyFile("nuevo", "fuera/copia"), Code::Ok);
  EXPECT_EQ(InUse().acquire("fuera/copia", InUse::Visiting), Code::Ok);
  // Neither the copies nor the visit may create the folder of marks here.
  EXPECT_EQ(namesIn("fuera"), Names{"copia"});
}

TEST_F(Disk, AReadOnlyFolderCanBeReadButNotChanged) {
  fs::permissions(".", fs::perms(0555));
  const auto asOrdinaryUser = [] {
    constexpr uid_t kNobody = 65534;
    // Permissions do not stop root, so the check first becomes an ordinary user. That cannot be
    // undone in the process, which is why it runs in the child that EXPECT_EXIT makes.
    if (geteuid() == 0 && setuid(kNobody) != 0) return false;
    return InUse().acquire("Datos.db", InUse::Shared) == Code::Ok &&
           copyFile("nuevo", "Datos.db") == Code::AccessDenied &&
           removeFile("Datos.db") == Code::AccessDenied;
  };
  EXPECT_EXIT(_exit(asOrdinaryUser() ? 0 : 1), testing::ExitedWithCode(0), "");
  // Gives back the right to write, without which nothing in the folder could be removed.
  fs::permissions(".", fs::perms::owner_all);
}

// Whoever may write in the shared folder may leave a link there, to a file of another user's.
TEST_F(Disk, ALinkAtANameGoesItselfAndWhatItPointsToStays) {
  ASSERT_EQ(makeFolder("fuera"), Code::Ok);
  // Where some file has been in use, so that every replacement takes its mark.
  ASSERT_EQ(makeFolder("RECTIFICADOS/.en-uso"), Code::Ok);
  writeBytes("fuera/suyo.txt", "theirs");
  const auto plant = [](const char* target) {
    std::error_code ignored;
    fs::remove("RECTIFICADOS/Emula105.txt", ignored);
    // The target is made absolute, as a relative one would be looked up from the folder of the
    // link.
    fs::create_symlink(fs::absolute(target), "RECTIFICADOS/Emula105.txt");
  };
  // One target exists and the other does not. Writing through the second link would create a file
  // in "fuera".
  for (const char* target : {"fuera/suyo.txt", "fuera/falta.txt"}) {
    SCOPED_TRACE(target);
    plant(target);
    EXPECT_EQ(copyFile("nuevo", "rectificados\\EMULA105.TXT"), Code::Ok);
    EXPECT_FALSE(fs::is_symlink("RECTIFICADOS/Emula105.txt"));
    EXPECT_EQ(readBytes("RECTIFICADOS/Emula105.txt"), readBytes("nuevo"));
    plant(target);
    EXPECT_EQ(removeFile("RECTIFICADOS/Emula105.txt"), Code::Ok);
    // Looks at the name itself. A plain exists follows the link and would say no for the missing
    // target even with the link still there.
    EXPECT_FALSE(fs::exists(fs::symlink_status("RECTIFICADOS/Emula105.txt")));
    EXPECT_EQ(namesIn("fuera"), Names{"suyo.txt"});
    EXPECT_EQ(readBytes("fuera/suyo.txt"), "theirs");
  }
  EXPECT_EQ(namesIn("RECTIFICADOS"), Names{".en-uso"});

  // A data folder that is itself a link is where its files are.
  fs::create_directory_symlink(fs::absolute("RECTIFICADOS"), "enlace");
  ASSERT_EQ(copyFile("nuevo", "enlace/Emula105.txt"), Code::Ok);
  EXPECT_EQ(readBytes("RECTIFICADOS/Emula105.txt"), readBytes("nuevo"));
  EXPECT_TRUE(fs::is_symlink("enlace"));
  EXPECT_EQ(removeFile("enlace/emula105.txt"), Code::Ok);
  EXPECT_EQ(namesIn("RECTIFICADOS"), Names{".en-uso"});
}

// Between the opening of a lock file and its locking, a sweep of another station may remove the
// file and a third station make it anew: only a lock on the file that the name names counts.
TEST_F(Disk, ALockOnAFileThatTheNameNoLongerNamesIsRetriedAndThenRefused) {
  int sweeps = 0;
  // Called at each attempt to lock. While sweeps remain, it puts a new file under the name, so
  // that the one already opened is no longer the one named.
  betweenOpeningAndLocking([&] {
    if (sweeps-- <= 0) return;
    fs::remove("marca");
    writeBytes("marca", "");
  });
  // With two sweeps the third attempt succeeds. Three use up all the attempts, and the lock is
  // refused.
  for (const auto& [sweepsInTheWay, taken] : {std::pair{2, true}, {3, false}}) {
    SCOPED_TRACE(sweepsInTheWay);
    sweeps = sweepsInTheWay;
    intptr_t held = -1;
    const std::error_code answer = os::lock("marca", true, held);
    EXPECT_EQ(!answer, taken);
    if (!taken) {
      EXPECT_EQ(answer, std::errc::operation_would_block);
    }
    intptr_t other = -1;
    // No sweep is left for this call, so it tells the state of the named file: locked if the first
    // call succeeded, free if it was refused.
    EXPECT_EQ(!os::lock("marca", true, other), !taken) << "whether the named file is locked";
    if (held != -1) os::unlock(held);
    if (other != -1) os::unlock(other);
    EXPECT_EQ(taken, held != -1);
  }
  // The function refers to a local variable of this test and must not outlive it.
  betweenOpeningAndLocking({});
}

}  // namespace
}  // namespace dialisis
