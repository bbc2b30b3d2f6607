/*
 * Checks what a transaction promises to handles, to views and to other stations when it commits,
 * is rolled back, times out or meets a failing disk. The files are open from the start, with
 * `live` and `alias` on the same one, so a change made through one handle can be looked for
 * through the other. `other` reads and writes the files with plain SQL, which shows what has
 * really been committed. Several tests go on using a handle after an undo, since its record,
 * position and blocks read ahead must then agree with the file again.
 */
#include <chrono>

#include "platform/system/faults.h"
#include "tests/platform/data/sample.h"

namespace dialisis {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Transactions = OpenSamples;

TEST_F(Transactions, HandlesAndViewsShareItAndOtherStationsSeeNothingBeforeTheCommit) {
  SampleFile outside({"Aparte", "APT"});
  createAndOpen(outside);
  // The round without a commit comes first: its record 1 must be undone, or adding code 1 again in
  // the second round would break the unique key.
  for (const bool commit : {false, true}) {
    Transaction transaction;
    ASSERT_OK(transaction.begin({history, alias, live}));
    ASSERT_OK(alias.addNew(1));
    ASSERT_OK(history.addNew(1));
    // This file is not part of the transaction, so codes 0 and 1 both stay, whatever becomes of
    // it.
    ASSERT_OK(outside.addNew(commit));
    View view(live);
    EXPECT_THAT(codes(view), ElementsAre(1));
    EXPECT_EQ(other.value("SELECT count(*) FROM Vivos"), "0");
    if (commit) {
      ASSERT_OK(transaction.commit());
    }
  }
  // A JOIN without a condition multiplies the counts, so 1 means one record in each file.
  EXPECT_EQ(other.value("SELECT count(*) FROM Vivos JOIN Historia"), "1");
  EXPECT_EQ(other.value("SELECT count(*) FROM Aparte"), "2");
}

TEST_F(Transactions, LockedFileFailsTheBeginAfterItsTimeOutAndNothingStaysLocked) {
  other.lock(live);
  Transaction transaction;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(transaction.begin({live, history}, 300ms), Code::Locked);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
  EXPECT_EQ(lastError().code, Code::Locked);
  EXPECT_NE(transaction.commit(), Code::Ok);
  // Succeeds only if the failed begin() left no lock on the second file of its list.
  other.run("INSERT INTO Historia (Codigo) VALUES (1)");

  EXPECT_EQ(live.next(), Code::NoMoreRecords);
  EXPECT_EQ(live.addNew(1), Code::Locked);
  other.unlock();
  // Tries again with the record that addNew() filled before it was refused.
  ASSERT_OK(live.add());
  ASSERT_OK(transaction.begin({live, history}));
}

TEST_F(Transactions, OnlyItsOwnerEndsIt) {
  Transaction first, second;
  ASSERT_OK(first.begin({live}));
  EXPECT_NE(second.begin({history}), Code::Ok);
  // Ends the transaction that `first` began. From here on `first` owns nothing, so its rollBack()
  // below must not undo the work of `second`.
  rollBackOpenTransaction();
  ASSERT_OK(second.begin({live}));
  ASSERT_OK(live.addNew(1));
  first.rollBack();
  EXPECT_NE(first.commit(), Code::Ok);
  // Closing both handles on the file in the middle of the transaction must not lose the record
  // that awaits the commit.
  live.close();
  alias.close();
  ASSERT_OK(second.commit());
  EXPECT_EQ(other.value("SELECT Codigo FROM Vivos"), "1");
}

TEST_F(Transactions, WritesThatWereUndoneCanBeTriedAgain) {
  fillLive(2);
  ASSERT_OK(live.next());
  ASSERT_OK(live.watch(live.position()));
  live.Nombre = "Ana";
  Transaction transaction;
  ASSERT_OK(transaction.begin({live}));
  ASSERT_OK(live.put());
  failDiskWrite(1);
  EXPECT_EQ(transaction.commit(), Code::FileSystem);
  // The undo gave the file its old name back, and the handle must follow: this put() has to be
  // accepted without another look-up or watch().
  ASSERT_OK(live.put());
  EXPECT_EQ(other.value("SELECT Nombre FROM Vivos WHERE Codigo = 1"), "Ana");

  // A second handle that only saw the change.
  ASSERT_OK(transaction.begin({live, history}));
  live.Nombre = "Eva";
  ASSERT_OK(live.put());
  ASSERT_OK(alias.watch(live.position()));
  ASSERT_OK(live.remove());
  EXPECT_EQ(live.put(), Code::RecordNotFound);
  transaction.rollBack();
  // The rollback must not overwrite the error that led the caller to it.
  EXPECT_EQ(lastError().code, Code::RecordNotFound);
  // The values that `alias` watched were undone, yet its put() succeeds and writes the whole
  // record, with the name Eva.
  ASSERT_OK(alias.put());
  EXPECT_EQ(other.value("SELECT Nombre FROM Vivos WHERE Codigo = 1"), "Eva");
  ASSERT_OK(live.remove());
  EXPECT_EQ(other.value("SELECT Codigo FROM Vivos"), "2");
}

TEST_F(Transactions, RecordsThatWereRolledBackAreGoneFromHandlesAndBlocks) {
  fillLive(1);
  const ReadAhead ahead(live);
  Transaction transaction;
  ASSERT_OK(transaction.begin({live}));
  ASSERT_OK(alias.addNew(2));
  // With reading ahead, this may fetch record 2 along with record 1. After the rollback the block
  // must not serve it.
  ASSERT_OK(live.next());
  transaction.rollBack();
  EXPECT_EQ(live.next(), Code::NoMoreRecords);

  // SQLite can give this record the row id that the undone one had, so remove() must not take it
  // for the record that `alias` added.
  other.run("INSERT INTO Vivos (Codigo) VALUES (3)");
  EXPECT_EQ(alias.remove(), Code::RecordNotFound);
}

// The move ignores every failure, as the worst of callers would.
TEST_F(Transactions, AnyFailedWriteLeavesAllOrNothing) {
  for (const bool diskStaysFull : {false, true}) {
    bool faulted = true;
    // Fails the first write, then the second and so on, until a whole move ends without reaching
    // the chosen one.
    for (int nth = 1; faulted; ++nth) {
      SCOPED_TRACE(nth);
      other.run("DELETE FROM Historia; DELETE FROM Vivos");
      fillLive(3);
      failDiskWrite(nth, diskStaysFull);
      Transaction transaction;
      ASSERT_OK(transaction.begin({live, history}));
      for (int code = 1; code <= 3; ++code) {
        std::ignore = history.addNew(code);
        std::ignore = live.lookUp(live.KeyCodigo, {code});
        std::ignore = live.remove();
      }
      const Code outcome = transaction.commit();
      faulted = diskFaultHappened();
      // Disarmed before counting, so that the checks themselves meet no fault.
      failDiskWrite(0);

      EXPECT_EQ(failed(outcome), faulted);
      int64_t left = 0, moved = 0;
      ASSERT_OK(live.count(left));
      ASSERT_OK(history.count(moved));
      ASSERT_EQ(std::pair(left, moved), failed(outcome) ? std::pair(3L, 0L) : std::pair(0L, 3L));
      if (!faulted) {
        // Reaching this point with nth above 20 means that at least 20 different writes were made
        // to fail, so the loop did test something.
        EXPECT_GT(nth, 20);
      }
    }
  }
}

}  // namespace
}  // namespace dialisis
