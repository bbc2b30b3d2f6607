/*
 * Runs the process's one transaction over one or more files. begin() gathers their stores,
 * lockFiles() brings them onto a single connection, with the files after the first attached to it,
 * and one commit then covers them all. A lone file stays on its own connection. `running` is set
 * from begin() until finish(), through which a commit, a rollback and a failed lock all end.
 */
#include "platform/data/transaction.h"

#include <algorithm>
#include <utility>

#include "platform/data/file_state.h"
#include "platform/data/kept_error.h"

namespace dialisis {
namespace {

// Changes are held in memory up to this, in all. A larger transaction has to write before its
// commit, and from then on other stations cannot read the file.
constexpr int kTransactionCacheMegabytes = 128;
constexpr int kUsualCacheMegabytes = 2;
// Times 1024 in setCacheMegabytes() this comes to 2^30, which an int still holds; twice as much
// would overflow it.
constexpr int kUnlimitedCacheMegabytes = 1 << 20;

using Stores = std::vector<std::shared_ptr<Store>>;

// The process's transaction.
struct Running {
  // Compared with `this`, so that an object which did not begin the transaction cannot commit it
  // or roll it back.
  const Transaction* owner;
  Stores stores;
  // For several files; a single one uses its own, whose statements are already prepared.
  Connection shared;

  Connection& connection() { return stores.size() == 1 ? stores[0]->ownConnection() : shared; }
};
std::unique_ptr<Running> running;
std::function<void()> nextCommitFollower;

Code notBegun() {
  return fail({.code = Code::NotOpen, .message = "No hay una transacción en curso"});
}

// The path is bound and needs no quoting. The schema goes into the SQL as it is, so it has to be a
// plain name such as "file1".
Code attach(Connection& connection, const Store& store, const std::string& schema) {
  const Cell path = store.path();
  const Statement statement = connection.prepare("ATTACH ? AS " + schema);
  if (const Code code = Query(statement).bind(path).run(); failed(code)) return code;
  return connection.run("PRAGMA " + schema + ".synchronous = FULL");
}

Code lockFiles(Running& transaction) {
  Connection& connection = transaction.connection();
  const Stores& stores = transaction.stores;
  // Three files get 128 / 3 = 42 MB each.
  const int cacheEach = kTransactionCacheMegabytes / static_cast<int>(stores.size());
  for (size_t i = 0; i < stores.size(); ++i) {
    Store& store = *stores[i];
    const std::string schema = i == 0 ? "main" : "file" + std::to_string(i);
    if (stores.size() > 1) {
      const Code code = i == 0 ? connection.open(store.path(), Connection::Existing)
                               : attach(connection, store, schema);
      if (failed(code)) return code;
    }
    // From here table() is the one on this connection, so the cache is set where the changes will
    // be held.
    store.join(connection, schema);
    if (const Code code = store.table().setCacheMegabytes(cacheEach); failed(code)) return code;
  }
  // Comes last, because SQLite refuses ATTACH inside a transaction.
  return connection.begin(true);
}

void finish(bool committed) {
  const KeptError kept;
  // `ended` keeps the shared connection alive until leave() has dropped the statements prepared on
  // it.
  const std::unique_ptr<Running> ended = std::move(running);
  for (const std::shared_ptr<Store>& store : ended->stores) {
    store->leave();
    // Failing to give the memory back harms no record.
    if (ended->stores.size() == 1) {
      static_cast<void>(store->table().setCacheMegabytes(kUsualCacheMegabytes));
    }
    for (KeyedFile* file : keyedFiles()) {
      KeyedFile::State& state = file->state();
      if (state.store == store) state.current.transactionEnded(*store, committed);
    }
  }
}

}  // namespace

Code Transaction::begin(const std::vector<std::reference_wrapper<KeyedFile>>& files,
                        std::chrono::milliseconds timeout) {
  if (running) return fail({.code = Code::Locked, .message = "Ya hay una transacción en curso"});
  Stores stores;
  for (const KeyedFile& file : files) stores.push_back(file.state().store);
  if (stores.empty() || std::ranges::count(stores, nullptr) > 0) return fail(Code::NotOpen);
  // Every station locks in the same order, so that no two can wait for each other.
  std::ranges::sort(stores, {}, &Store::path);
  // Handles on one file share a store, and sorting has put repeats together: A, A, B leaves A, B.
  stores.erase(std::unique(stores.begin(), stores.end()), stores.end());

  // Set before locking, so that finish() can release whatever stores had joined when a later step
  // fails.
  running.reset(new Running{this, std::move(stores)});
  // One deadline covers the locking of all the files together.
  running->connection().setDeadline(std::chrono::steady_clock::now() + timeout);
  const Code code = lockFiles(*running);
  running->connection().setDeadline({});
  if (!failed(code)) return succeed();
  finish(false);
  return code;
}

Code Transaction::holdInMemory() {
  if (!running || running->owner != this) return notBegun();
  for (const std::shared_ptr<Store>& store : running->stores) {
    const Code code = store->table().setCacheMegabytes(kUnlimitedCacheMegabytes);
    if (failed(code)) return code;
  }
  return succeed();
}

Code Transaction::commit() {
  if (!running || running->owner != this) return notBegun();
  Connection& connection = running->connection();
  const Code code = connection.inTransaction() ? connection.end(Code::Ok) : transactionUndone();
  finish(!failed(code));
  if (failed(code)) return code;
  // Emptied before it is called, and after finish(), so it runs once and finds no transaction in
  // progress.
  if (nextCommitFollower) std::exchange(nextCommitFollower, {})();
  return succeed();
}

void Transaction::rollBack() {
  if (running && running->owner == this) rollBackOpenTransaction();
}

void afterNextCommit(std::function<void()> otherStation) {
  nextCommitFollower = std::move(otherStation);
}

void rollBackOpenTransaction() {
  if (!running) return;
  running->connection().rollBack();
  finish(false);
}

}  // namespace dialisis
