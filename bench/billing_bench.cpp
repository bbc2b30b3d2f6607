// The billing history, through its window.
#include <sys/resource.h>

#include "bench/raw_sqlite.h"
#include "orders_billing/billing_history.h"
#include "platform/dictionary/billing_lines.h"
#include "platform/dictionary/globals.h"
#include "platform/dictionary/invoices.h"
#include "tests/support/operator.h"

namespace dialisis {
namespace {

// Times two jobs of the billing history: moving invoices with their lines into the history files,
// and listing the lines of an archived invoice. Billing creates the four files and fills one pair
// of them with SQL. The move runs once through the window and once as plain SQLite statements in
// moveByHand, which reads into the global records FAC and FAC1 and inserts from them. The listing
// runs the same code on both sides, so its reference differs only in the size of the archive.
constexpr int kLinesEach = 50;
// At 50 lines each these are 2,000 invoices, dated daily from 2005-01-01 to 2010-06-23, so a limit
// of 31 January 2024 takes them all.
constexpr int kLinesToMove = 100'000;
constexpr int kManyArchived = 240'000;
constexpr int kFewArchived = 2'400;

// Yields i from 0 to last - 1, as a row is added only while i + 1 < last. Row 0 comes regardless,
// even for a count of 0.
std::string counting(int last) {
  return "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < " +
         std::to_string(last) + ") ";
}

// The four files, with that many lines in one pair of them.
struct Billing {
  Billing(KeyedFile& headers, KeyedFile& lines, int count) {
    GLO.Cuenta = DemoFolder::kCentre;
    for (File* file : std::initializer_list<File*>{&FactCab, &FacCue, &FactCabH, &HFacCue}) {
      require(file->create());
    }
    RawDatabase(headers.physicalName())
        .run(counting(count / kLinesEach) + "INSERT INTO " + headers.table() +
             " (Centro, Codigo, FechaEmision, Cobertura) "
             "SELECT 105, i + 1, date('2005-01-01', i || ' days'), 27 FROM n");
    RawDatabase(lines.physicalName())
        .run(
            counting(count) + "INSERT INTO " + lines.table() +
            " (Codigo, Centro, CodigoMutual, CODIGOAFILIADO, NOMBRE, Periodo, SESIONES, IMPORTE) "
            "SELECT 1 + i / " +
            std::to_string(kLinesEach) +
            ", 105, 27, 150000000000 + i % 1000, char(65 + i % 1000 % 26) || 'ÓPEZ, MARÍA ' || i % 1000, "
            "date('2005-01-31', (i / 1000) || ' months'), 13, 81256.5 FROM n");
  }

  DataFolder folder;
};

// Each begins with a comma.
#define AS_COLUMN(label, ...) "," #label
#define AS_PARAMETER(label, ...) ",?"
// Expands to further arguments rather than to text. Columns, parameters and arguments come from
// the same field list, so their order agrees.
#define AS_LINE_FIELD(label, ...) , FAC1.label
#define AS_HEADER_FIELD(label, ...) , FAC.label

void moveByHand() {
  RawDatabase db(FacCue.physicalName());
  db.run("ATTACH 'HFacCue.db' AS a; ATTACH 'FactCab.db' AS b; ATTACH 'FactCabH.db' AS c");
  for (const std::string schema : {"main", "a", "b", "c"}) {
    // Both settings belong to a single database, so the attached ones need them too. They come
    // before BEGIN because synchronous cannot change inside a transaction. A negative cache size
    // is in KiB: 32 MiB here.
    db.run("PRAGMA " + schema + ".synchronous = FULL; PRAGMA " + schema + ".cache_size = -32768");
  }
  RawStatement headers(
      db,
      "SELECT rowid" FACTURA_FIELDS(
          AS_COLUMN) " FROM FactCab WHERE FechaEmision <= '2024-01-31' AND Centro = 105 ORDER BY FechaEmision");
  RawStatement lines(
      db, "SELECT rowid" LINEA_FACTURA_FIELDS(AS_COLUMN) " FROM FacCue WHERE Codigo = ?");
  // The history has its own field list but takes its values from FAC, so each of its labels must
  // be a member there too.
  RawStatement addHeader(
      db, "INSERT INTO FactCabH (rowid" FACTURA_HISTORICA_FIELDS(
              AS_COLUMN) ") VALUES (NULL" FACTURA_HISTORICA_FIELDS(AS_PARAMETER) ")");
  RawStatement addLine(db, "INSERT INTO HFacCue (rowid" LINEA_FACTURA_FIELDS(
                               AS_COLUMN) ") VALUES (NULL" LINEA_FACTURA_FIELDS(AS_PARAMETER) ")");
  RawStatement removeHeader(db, "DELETE FROM FactCab WHERE rowid = ?");
  RawStatement removeLine(db, "DELETE FROM FacCue WHERE rowid = ?");
  // Takes the statement as first argument because the field macros begin with a comma, which
  // cannot directly follow an opening parenthesis.
  const auto add = [](RawStatement& insert, const auto&... fields) { insert.run(fields...); };

  db.run("BEGIN IMMEDIATE");
  int64_t header = 0, line = 0;
  for (headers.start(); headers.next(header FACTURA_FIELDS(AS_HEADER_FIELD));) {
    for (lines.start(FAC.Codigo); lines.next(line LINEA_FACTURA_FIELDS(AS_LINE_FIELD));) {
      add(addLine LINEA_FACTURA_FIELDS(AS_LINE_FIELD));
      removeLine.run(line);
    }
    add(addHeader FACTURA_HISTORICA_FIELDS(AS_HEADER_FIELD));
    removeHeader.run(header);
  }
  db.run("COMMIT");
}

void requireAllMoved() {
  RawDatabase history(HFacCue.physicalName());
  int archived = 0;
  RawStatement(history, "SELECT count(*) FROM HFacCue").next(archived);
  require(archived == kLinesToMove, "moving the lines");
}

// The peak is the whole process's: run this bench alone to read it.
void transfer(benchmark::State& state) {
  const Billing files(FactCab, FacCue, kLinesToMove);
  Operator user;
  user.open(HISTORIARFACTURACION).type("Historiar Hasta Fecha (INCLUSIVE):", "31/01/2024");
  user.press("HISTORIAR INFORMACIÓN");
  // The button was pressed before the loop, so the time runs from the answer to the closing
  // message.
  for (auto _ : state) user.answer("ATENCIÓN", "CONTINUAR").dismiss("PROCESO FINALIZADO");
  requireAllMoved();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = usage.ru_maxrss / 1024;
}

void transferByHand(benchmark::State& state) {
  const Billing files(FactCab, FacCue, kLinesToMove);
  for (auto _ : state) moveByHand();
  requireAllMoved();
}

// From the key that moves to another header until the procedure waits again.
void linesOfHeader(benchmark::State& state, int archived) {
  const Billing files(FactCabH, HFacCue, archived);
  Operator user;
  user.open(HISTORIARFACTURACION).key(KeyCode::End);
  bool up = false;
  // Up comes first because End has gone to the last header; the keys then alternate between two
  // headers.
  for (auto _ : state) user.key((up = !up) ? KeyCode::Up : KeyCode::Down);
  require(!user.rows(1).empty(), "listing the lines");
}

// One iteration only: the move empties its source files, and a second would find no invoices.
BENCHMARK(transfer)->Name("InvoiceTransfer/ours")->Iterations(1)->UseRealTime();
BENCHMARK(transferByHand)->Name("InvoiceTransfer/reference")->Iterations(1)->UseRealTime();
BENCHMARK_CAPTURE(linesOfHeader, ours, kManyArchived)->Name("InvoiceLines/ours")->UseRealTime();
BENCHMARK_CAPTURE(linesOfHeader, reference, kFewArchived)
    ->Name("InvoiceLines/reference")
    ->UseRealTime();

}  // namespace
}  // namespace dialisis
