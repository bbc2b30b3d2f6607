// The browse pattern on the diagnoses, from the input to the procedure's next wait. The reference
// is the same list with a hundredth of the records.
#include "bench/raw_sqlite.h"
#include "frame/diagnoses.h"
#include "platform/dictionary/diagnoses.h"
#include "tests/support/operator.h"

namespace dialisis {
namespace {

// Times opening, paging and letter-by-letter search in the list of diagnoses. Diagnoses fills the
// file with SQL and holds the Operator that drives the window. Both sides run the same code, so a
// gap between them shows how much the cost grows with the number of records.
constexpr int kMany = 100'000;
constexpr int kFew = 1'000;

struct Diagnoses {
  explicit Diagnoses(int records) {
    require(Diagnosticos.create());
    // The first two letters spread the names over the alphabet: record 27 is 'Bb diagnóstico 27'.
    RawDatabase(Diagnosticos.physicalName())
        .run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
             std::to_string(records) +
             ") INSERT INTO Diagnosticos (CODIGO, DIAGNOSTICO) "
             "SELECT i, char(65 + i % 26, 97 + i / 26 % 26) || ' diagnóstico ' || i FROM n");
  }

  DataFolder folder;
  Operator user;
};

void open(benchmark::State& state, int records) {
  Diagnoses list(records);
  for (auto _ : state) list.user.open(BROWSEDIAGNOSTICOS).close();
}

void page(benchmark::State& state, int records) {
  Diagnoses list(records);
  // Starts from the names in M, so that there are records on both sides to page through.
  list.user.open(BROWSEDIAGNOSTICOS).keys("m");
  bool down = false;
  for (auto _ : state) list.user.key((down = !down) ? KeyCode::PageDown : KeyCode::PageUp);
}

void locate(benchmark::State& state, int records) {
  Diagnoses list(records);
  list.user.open(BROWSEDIAGNOSTICOS).keys("t");
  bool types = false;
  // Alternates between the searches "tm" and "t", one key per iteration. Record 331 is 'Tm
  // diagnóstico 331', so even the small list has a match.
  for (auto _ : state) (types = !types) ? list.user.keys("m") : list.user.key(KeyCode::Backspace);
}

BENCHMARK_CAPTURE(open, ours, kMany)->Name("ListOpen/ours")->UseRealTime();
BENCHMARK_CAPTURE(open, reference, kFew)->Name("ListOpen/reference")->UseRealTime();
BENCHMARK_CAPTURE(page, ours, kMany)->Name("ListPage/ours")->UseRealTime();
BENCHMARK_CAPTURE(page, reference, kFew)->Name("ListPage/reference")->UseRealTime();
BENCHMARK_CAPTURE(locate, ours, kMany)->Name("ListLocate/ours")->UseRealTime();
BENCHMARK_CAPTURE(locate, reference, kFew)->Name("ListLocate/reference")->UseRealTime();

}  // namespace
}  // namespace dialisis
