// The data layer on PROVLAB, the widest of the large files. Both sides move whole records.
#include <filesystem>
#include <random>
#include <vector>

#include "bench/raw_provlab.h"
#include "platform/data/transaction.h"
#include "platform/data/view.h"
#include "platform/dictionary/centres.h"
#include "platform/dictionary/incentives.h"
#include "platform/dictionary/insurers.h"
#include "platform/dictionary/patients.h"
#include "platform/dictionary/professionals.h"

namespace dialisis {
namespace {

// Times the everyday operations of the data layer against the same work in direct SQLite
// statements: a read by key, a filtered page, a full scan, a check of a foreign file, a batch of
// inserts and the opening of files. Most are templates whose kOurs picks the side inside one
// shared loop, so both sides get the same keys, months and records. OpenProvlab holds the folder,
// the opened PROVLAB and a second, raw connection to it. Both sides pass records through the
// global PAM5.
constexpr int kPatients = 1000;
constexpr int kMonths = 240;
constexpr int kPageRows = 20;
constexpr int kBatchRecords = 5000;

// Columns and parameters grow from the same field list, so they match in number and order. The
// NULL paired with rowid lets SQLite number the new record.
const std::string kColumns = "rowid" INC_FIELDS(AS_COLUMN);
const std::string kValues = "NULL" INC_FIELDS(AS_PARAMETER);

void addRecord(RawStatement& insert) {
  // The field list expands with a leading comma, so a dummy 0 stands before it and the unnamed int
  // swallows it.
  [&](int, const auto&... fields) { insert.run(fields...); }(0 INC_FIELDS(AS_VARIABLE));
}

struct OpenProvlab {
  OpenProvlab(int patients, int months, DemoFolder::Use use = DemoFolder::ReadOnly)
      : folder(patients, months, use), db(PROVLAB.physicalName()) {
    require(PROVLAB.open());
  }
  ~OpenProvlab() { PROVLAB.close(); }

  // From all over the file, and the same on every run.
  std::vector<IncRecord> sample(int count) {
    // The generator keeps its default seed, which makes the choice repeatable. The file must hold
    // records, as the count is a divisor below.
    int64_t records = 0;
    require(PROVLAB.count(records));
    std::mt19937 random;
    RawStatement query(db, kSelect + "WHERE rowid >= ?");
    std::vector<IncRecord> found;
    // A drawn number may fall in a gap, so the query takes the first rowid from there on; a draw
    // past the last record finds nothing and is repeated. The same record may be found twice.
    while (std::ssize(found) < count) {
      if (readRecord(query.start(random() % records))) found.push_back(PAM5);
    }
    return found;
  }

  // The order of these two matters: the folder must exist before the raw connection opens a file
  // in it, and on destruction the connection goes first.
  DemoFolder folder;
  RawDatabase db;
};

template <bool kOurs>
void getByKey(benchmark::State& state) {
  OpenProvlab file(kPatients, kMonths);
  const std::vector<IncRecord> wanted = file.sample(2000);
  RawStatement query(file.db, kSelect +
                                  "WHERE CodigoCentro = ? AND CodigoMutual = ? AND NROAFILIADO = ? "
                                  "AND _sort_Letra = ? AND Periodo = ?");
  size_t turn = 0;
  for (auto _ : state) {
    const IncRecord& key = wanted[turn++ % wanted.size()];
    if (kOurs) {
      // The key is passed through the record: get looks for the values that stand in these five
      // fields.
      PAM5.CodigoCentro = key.CodigoCentro;
      PAM5.CodigoMutual = key.CodigoMutual;
      PAM5.NROAFILIADO = key.NROAFILIADO;
      PAM5.Letra = key.Letra;
      PAM5.Periodo = key.Periodo;
      require(PROVLAB.get(PROVLAB.KeyUnica));
    } else {
      query.start(key.CodigoCentro, key.CodigoMutual, key.NROAFILIADO, key.Letra, key.Periodo);
      if (!readRecord(query)) require(false, "get by key");
      // Only one row was read, so the statement has not run to its end and must be ended before
      // its next turn.
      query.finish();
    }
  }
}
BENCHMARK(getByKey<true>)->Name("GetByKey/ours");
BENCHMARK(getByKey<false>)->Name("GetByKey/reference");

// As a list does on each letter typed: a centre's month from a name on, the filter compiled anew.
template <bool kOurs>
void filteredPage(benchmark::State& state) {
  OpenProvlab file(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  View view(PROVLAB);
  RawStatement query(file.db, kSelect +
                                  "WHERE CodigoCentro = ? AND Periodo = ? AND _sort_NOMBREPAC >= ? "
                                  "ORDER BY _sort_NOMBREPAC LIMIT ?");
  const Date thisMonth = today().firstOfMonth();
  int turn = 0;
  for (auto _ : state) {
    // Goes round the last 20 full months: turn 0 is last month, turn 19 is 20 months ago and turn
    // 20 is last month again. The small file has 24 months, so it covers them too.
    const Date month = thisMonth.plusMonths(-1 - turn++ % 20);
    int rows = 0;
    if (kOurs) {
      require(view.open(&PROVLAB.KeyPaciente,
                        {"PAM5:CodigoCentro = GLO:Cuenta and PAM5:Periodo = Loc:Periodo",
                         {{"Loc:Periodo", month}}}));
      // Matches the reference's _sort_NOMBREPAC >= 'C': the page starts at the first name from C
      // on.
      view.seek({"C"});
      const ReadAhead ahead(PROVLAB, kPageRows);
      while (rows < kPageRows && !failed(view.next())) ++rows;
    } else {
      for (query.start(DemoFolder::kCentre, month, "C", kPageRows); readRecord(query);) ++rows;
    }
    // Both sides must have read 20 rows, or the times would not compare equal work.
    if (rows != kPageRows) require(false, "a full page");
  }
}
BENCHMARK(filteredPage<true>)
    ->Name("FilteredPage/ours")
    ->Args({kPatients, kMonths})
    ->Args({100, 24});
BENCHMARK(filteredPage<false>)
    ->Name("FilteredPage/reference")
    ->Args({kPatients, kMonths})
    ->Args({100, 24});

template <bool kOurs>
void scan(benchmark::State& state) {
  OpenProvlab file(kPatients, kMonths);
  RawStatement query(file.db, kSelect + "ORDER BY Periodo, _sort_NOMBREPAC");
  int64_t records = 0;
  for (auto _ : state) {
    if (kOurs) {
      const ReadAhead ahead(PROVLAB);
      for (PROVLAB.start(PROVLAB.KeyPeriodo); !failed(PROVLAB.next());) ++records;
    } else {
      for (query.start(); readRecord(query);) ++records;
    }
  }
  // The count runs over all the iterations and the flag divides it by them: three passes over
  // 1,000 records make 3,000 and report 1,000.
  state.counters["records"] = {static_cast<double>(records), benchmark::Counter::kAvgIterations};
}
BENCHMARK(scan<true>)->Name("Scan/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(scan<false>)->Name("Scan/reference")->Unit(benchmark::kMillisecond);

// A file from outside has its pages checked and each of its values read against its field before
// anything is taken. The reference checks the pages and reads every record.
template <bool kOurs>
void checkForeign(benchmark::State& state) {
  OpenProvlab file(kPatients, kMonths);
  RawStatement query(file.db, kSelect + "ORDER BY rowid");
  // Under another name, as a file from outside comes: a file's own data file is read in place.
  const std::filesystem::path own = std::filesystem::absolute(PROVLAB.physicalName());
  const std::filesystem::path outside = std::filesystem::path(own).replace_filename("FUERA.db");
  // A leftover link would make create_hard_link throw. The link stays in the same directory
  // because hard links cannot cross file systems, and it gives the second name without copying the
  // data.
  std::filesystem::remove(outside);
  std::filesystem::create_hard_link(own, outside);
  for (auto _ : state) {
    if (kOurs) {
      require(PROVLAB.checkForeign(outside.string()));
    } else {
      file.db.run("PRAGMA quick_check(1)");
      for (query.start(); readRecord(query);) {
      }
    }
  }
  std::filesystem::remove(outside);
}
BENCHMARK(checkForeign<true>)->Name("CheckForeign/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(checkForeign<false>)->Name("CheckForeign/reference")->Unit(benchmark::kMillisecond);

template <bool kOurs>
void batchInsert(benchmark::State& state) {
  OpenProvlab file(kPatients, kMonths, DemoFolder::Scratch);
  const std::vector<IncRecord> batch = file.sample(kBatchRecords);
  file.db.run("PRAGMA cache_size = -131072");
  RawStatement insert(file.db, "INSERT INTO PROVLAB (" + kColumns + ") VALUES (" + kValues + ")");
  // Keeps rising from batch to batch, so the 25,000 records of five iterations have different
  // numbers, even where the sample holds one record twice.
  int affiliate = 0;
  for (auto _ : state) {
    Transaction transaction;
    kOurs ? require(transaction.begin({PROVLAB})) : file.db.run("BEGIN IMMEDIATE");
    for (const IncRecord& record : batch) {
      // The whole record goes in first; the other way round it would overwrite the new affiliate
      // number.
      PAM5 = record;
      PAM5.NROAFILIADO = ++affiliate;
      kOurs ? require(PROVLAB.add()) : addRecord(insert);
    }
    kOurs ? require(transaction.commit()) : file.db.run("COMMIT");
  }
}
// Each iteration leaves 5,000 more records in the file, so a fixed count makes it grow alike on
// both sides.
BENCHMARK(batchInsert<true>)
    ->Name("BatchInsert/ours")
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(batchInsert<false>)
    ->Name("BatchInsert/reference")
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// What opening a list costs before its first page.
template <bool kOurs>
void openFiveFiles(benchmark::State& state) {
  const DemoFolder folder(kPatients, kMonths);
  KeyedFile* const files[] = {&PROVLAB, &Pacientes, &Mutuales, &Centros, &Profesionales};
  for (auto _ : state) {
    for (KeyedFile* file : files) {
      if (kOurs) {
        require(file->open());
        file->close();
      } else {
        // SQLite reads nothing from the file until a first statement needs it, so the query is
        // what makes this a real opening. The temporary connection closes at the end of the line.
        RawDatabase(file->physicalName()).run("SELECT 1 FROM sqlite_schema");
      }
    }
  }
}
BENCHMARK(openFiveFiles<true>)->Name("OpenFiveFiles/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(openFiveFiles<false>)->Name("OpenFiveFiles/reference")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dialisis
