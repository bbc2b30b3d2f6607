// The list of INC 5.5 results and its monthly processes, from the input to the procedure's next
// wait. Each reference is a hand-written loop with the same reads and writes.
#include "bench/raw_provlab.h"
#include "incentive/results.h"
#include "platform/dictionary/incentives.h"
#include "platform/dictionary/insurers.h"
#include "platform/system/disk.h"
#include "platform/values/picture.h"
#include "tests/support/operator.h"

namespace dialisis {
namespace {

// Times the INC list as it opens and filters, and then its export and mass deletion of a month. In
// each benchmark kOurs chooses between driving the window through Operator and running the SQL by
// hand. Months gives every iteration a month other than the one before, so neither side repeats
// its last query. The export and the deletion write, so they work on a scratch folder and for a
// fixed number of iterations.
constexpr int kPatients = 1000;
constexpr int kMonths = 240;
constexpr int kPageRows = 20;
// Must stay below the 239 months that Months goes through, or a month already deleted would come
// round again.
constexpr int kBatches = 15;

// The callers bind centre, insurer and month in this order. The final space lets an ORDER BY
// follow directly.
const std::string kOfMonth = "WHERE CodigoCentro = ? AND CodigoMutual = ? AND Periodo = ? ";

// Another past month on each call.
struct Months {
  // Turn 0 gives last month, turn 238 gives 239 months ago and turn 239 starts again. The current
  // month is left out.
  Date next() { return today().firstOfMonth().plusMonths(-1 - turn++ % (kMonths - 1)); }
  int turn = 0;
};

// Does the two reads of a list: its first 20 records by name, and the number of all that match.
// The same parameters are bound to both statements, so the condition must hold one placeholder for
// each.
void readPageAndTotal(RawDatabase& db, const std::string& where, const auto&... parameters) {
  RawStatement page(
      db, kSelect + where + "ORDER BY _sort_NOMBREPAC LIMIT " + std::to_string(kPageRows));
  RawStatement count(db, "SELECT count(*) FROM PROVLAB " + where);
  int64_t number = 0;
  for (page.start(parameters...); readRecord(page);) continue;
  require(count.start(parameters...).next(number) && number > kPageRows, "a full list");
}

template <bool kOurs>
void openList(benchmark::State& state) {
  const DemoFolder folder(kPatients, kMonths);
  Operator user;
  for (auto _ : state) {
    if (kOurs) {
      user.open(BROWSEINC).close();
    } else {
      // The connection is opened inside the loop, so its cost counts as part of opening the list.
      RawDatabase db(PROVLAB.physicalName());
      readPageAndTotal(db, "WHERE CodigoCentro = ? ", DemoFolder::kCentre);
    }
  }
}

template <bool kOurs>
void filterList(benchmark::State& state) {
  const DemoFolder folder(kPatients, kMonths);
  RawDatabase db(PROVLAB.physicalName());
  Operator user;
  user.open(BROWSEINC);
  Months months;
  for (auto _ : state) {
    if (kOurs) {
      user.type("Periodo:", format(months.next(), "@d14")).press("Filtrar");
    } else {
      readPageAndTotal(db, kOfMonth, DemoFolder::kCentre, kPami, months.next());
    }
  }
}

void exportByHand(Date month) {
  RawDatabase db(PROVLAB.physicalName());
  db.run("ATTACH '" + TEMPRLAB.physicalName() + "' AS export; PRAGMA export.synchronous = FULL");
  RawStatement results(db, kSelect + kOfMonth + "ORDER BY _sort_NOMBREPAC");
  RawStatement insert(db, "INSERT INTO TEMPRLAB (rowid" INC_EXPORTADO_FIELDS(
                              AS_COLUMN) ") VALUES (NULL" INC_EXPORTADO_FIELDS(AS_PARAMETER) ")");
  const auto add = [&](int, const auto&... fields) { insert.run(fields...); };
  // The deletion shares the transaction with the inserts, so the export file goes from one month
  // to the next in a single commit.
  db.run("BEGIN IMMEDIATE; DELETE FROM TEMPRLAB");
  for (results.start(DemoFolder::kCentre, kPami, month); readRecord(results);) {
    add(0 INC_EXPORTADO_FIELDS(AS_VARIABLE));
  }
  db.run("COMMIT");
  // SQLite refuses VACUUM inside a transaction, so the copy must follow the commit. It writes only
  // the attached export database, to the path that replaceFile hands over.
  require(replaceFile("PAMI/reference.INC", [&](const std::string& path) {
    db.run("VACUUM export INTO '" + path + "'");
    return Code::Ok;
  }));
}

template <bool kOurs>
void exportMonth(benchmark::State& state) {
  const DemoFolder folder(kPatients, kMonths, DemoFolder::Scratch);
  Operator user;
  // This filter is applied once, untimed. Inside the loop the period is only typed, and the button
  // takes it from there.
  user.open(BROWSEINC).type("Periodo:", format(Months().next(), "@d14")).press("Filtrar");
  Months months;
  for (auto _ : state) {
    if (kOurs) {
      user.type("Periodo:", format(months.next(), "@d14")).press("Exportar Confederación");
      user.answer("Se generará", "SI").dismiss("SE HA GENERADO").dismiss("Ubicación Física");
    } else {
      exportByHand(months.next());
    }
  }
}

void deleteByHand(RawDatabase& db, Date month) {
  // Unlike kOfMonth this has no centre: the insurer's records of that month go in all the centres.
  RawStatement results(db,
                       kSelect + "WHERE CodigoMutual = ? AND Periodo = ? ORDER BY _sort_NOMBREPAC");
  RawStatement remove(db, "DELETE FROM PROVLAB WHERE rowid = ?");
  db.run("BEGIN IMMEDIATE");
  // The loop below takes the rowid that readRecord returns and ends when it is 0.
  results.start(kPami, month);
  while (const int64_t id = readRecord(results)) remove.run(id);
  db.run("COMMIT");
}

template <bool kOurs>
void deleteMonth(benchmark::State& state) {
  const DemoFolder folder(kPatients, kMonths, DemoFolder::Scratch);
  RawDatabase db(PROVLAB.physicalName());
  db.run("PRAGMA cache_size = -131072");
  Operator user;
  user.open(BROWSEINC).type("Periodo:", format(Months().next(), "@d14")).press("Filtrar");
  Months months;
  for (auto _ : state) {
    if (kOurs) {
      user.type("Periodo:", format(months.next(), "@d14")).press("Borrado Masivo");
      user.answer("SE ELIMINARÁN", "CONTINUAR").dismiss("PROCESO FINALIZADO..");
    } else {
      deleteByHand(db, months.next());
    }
  }
}

void inMilliseconds(benchmark::internal::Benchmark* figure) {
  // Processor time is taken for the whole process, so work done on other threads counts too.
  figure->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(openList<true>)->Name("IncOpen/ours")->Apply(inMilliseconds);
BENCHMARK(openList<false>)->Name("IncOpen/reference")->Apply(inMilliseconds);
BENCHMARK(filterList<true>)->Name("IncFilter/ours")->Apply(inMilliseconds);
BENCHMARK(filterList<false>)->Name("IncFilter/reference")->Apply(inMilliseconds);
BENCHMARK(exportMonth<true>)->Name("IncExport/ours")->Iterations(kBatches)->Apply(inMilliseconds);
BENCHMARK(exportMonth<false>)
    ->Name("IncExport/reference")
    ->Iterations(kBatches)
    ->Apply(inMilliseconds);
BENCHMARK(deleteMonth<true>)
    ->Name("IncMassDelete/ours")
    ->Iterations(kBatches)
    ->Apply(inMilliseconds);
BENCHMARK(deleteMonth<false>)
    ->Name("IncMassDelete/reference")
    ->Iterations(kBatches)
    ->Apply(inMilliseconds);

}  // namespace
}  // namespace dialisis
