// The imports of results and the analysis of a pre-emulation file, from the press of their button
// to the procedure's next wait.
#include <fstream>

#include "bench/raw_provlab.h"
#include "incentive/emulation.h"
#include "incentive/imports.h"
#include "platform/dictionary/globals.h"
#include "platform/dictionary/patients.h"
#include "platform/values/digits.h"
#include "tests/support/operator.h"

namespace dialisis {
namespace {

// Times the import of 10,000 results in two text layouts, and the analysis of a large file along
// with the memory it takes. Semicolons and FixedWidth each supply a sample line, the way to open
// their window and the message that ends the import. The import template fills the patients,
// writes the text file and imports it once untimed; then it empties PROVLAB before each timed run.
// That first import must stay, as importByHand inserts what it left in PAM5.
constexpr int kLines = 10'000;
const Date kPeriod(1, 3, 2024);

struct Semicolons {
  // Tells importByHand whether to look up all the records in a pass of their own before the one
  // that inserts.
  static constexpr bool kChecksFirst = false;
  static std::string line(int affiliate) {
    return "105;27;" + std::to_string(affiliate) +
           ";032024;05032024;11.20;4.60;3.90;1.46;-;-;-;2;02012022;7;33;8.60;65;164;129;23;4;68.20;"
           "65.10;853.80;609;196;87.30;0;0;3000;0;3500;187.10";
  }
  static void open(Operator& user) {
    user.open(IMPMASIVAINCENTIVOS).type("Periodo:", "03/2024");
    user.type("Archivo a importar:", "resultados.txt");
  }
  static void import(Operator& user) {
    // The count in the message ties the wait to an import of all 10,000 lines.
    user.press("Procesar Información").dismiss("Se procesaron : " + std::to_string(kLines));
  }
};

struct FixedWidth {
  static constexpr bool kChecksFirst = true;
  static std::string line(int affiliate) {
    // Fields are found by position here, so the number takes 14 digits whatever its size: 42
    // becomes 00000000000042. A shorter one would shift all that follows.
    return "0320240027" + zeroFill(affiliate, 14) +
           "050320240105033501120086004600655016450112000036000407000068000166085380060900039001960"
           "8711009503000002400350000---3202012022";
  }
  static void open(Operator& user) {
    user.open([] { WINIMPORTMASIVAINC55(kPeriod, 27); }).type("Archivo:", "resultados.txt");
  }
  static void import(Operator& user) { user.press("Importar").dismiss("PROCESO FINALIZADO"); }
};

// Reads no file: PAM5 stands for every line, as the last import left it.
void importByHand(RawDatabase& db, bool checksFirst) {
  RawStatement patient(db,
                       "SELECT NOMBRE FROM Pacientes WHERE CodigoMutual = 27 AND NroAfiliado = ? "
                       "AND _sort_Letra = '' AND CodigoCentro = 105");
  // PROVLAB has just been emptied, so these look-ups find nothing; they are made for their cost.
  RawStatement recorded(db,
                        "SELECT 1 FROM PROVLAB WHERE CodigoCentro = 105 AND CodigoMutual = 27 AND "
                        "NROAFILIADO = ? AND _sort_Letra = '' AND Periodo = ?");
  RawStatement insert(db, "INSERT INTO PROVLAB (rowid" INC_FIELDS(
                              AS_COLUMN) ") VALUES (NULL" INC_FIELDS(AS_PARAMETER) ")");
  const auto add = [&](int, const auto&... fields) { insert.run(fields...); };
  // Runs one step per patient, all in a single transaction. Only the number and the name change in
  // PAM5 from one patient to the next.
  const auto eachPatient = [&](const auto& step) {
    db.run("BEGIN IMMEDIATE");
    for (int affiliate = 1; affiliate <= kLines; ++affiliate) {
      PAM5.NROAFILIADO = affiliate;
      if (!patient.start(affiliate).next(PAM5.NOMBREPAC)) require(false, "a patient");
      step();
    }
    // The last look-up stopped at its row, so it is ended before the commit.
    patient.finish();
    db.run("COMMIT");
  };
  if (checksFirst) eachPatient([&] { recorded.run(PAM5.NROAFILIADO, kPeriod); });
  eachPatient([&] { add(0 INC_FIELDS(AS_VARIABLE)); });
}

template <class Layout, bool kOurs>
void import(benchmark::State& state) {
  const DataFolder folder;
  GLO.Cuenta = 105;
  require(Pacientes.create());
  require(PROVLAB.create());
  RawDatabase db(PROVLAB.physicalName());
  // Attaching the patients lets one connection read names and insert results. The cache, 131,072
  // KiB or 128 MiB, is that of PROVLAB alone.
  db.run("PRAGMA cache_size = -131072; ATTACH '" + Pacientes.physicalName() + "' AS patients");
  // Affiliates run from 1 to 10,000, the numbers on the lines of the file. Two letters vary the
  // names: 27 gives 'BBÁLEZ, María 27'.
  db.run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
         std::to_string(kLines) +
         ") INSERT INTO Pacientes (CodigoCentro, CodigoMutual, NroAfiliado, NOMBRE) "
         "SELECT 105, 27, i, char(65 + i % 26, 65 + i / 26 % 26) || 'ÁLEZ, María ' || i FROM n");
  std::string lines;
  for (int affiliate = 1; affiliate <= kLines; ++affiliate) {
    lines += Layout::line(affiliate) + "\r\n";
  }
  writeBytes("resultados.txt", lines);

  Operator user;
  Layout::open(user);
  Layout::import(user);
  for (auto _ : state) {
    state.PauseTiming();
    // Without this the import would meet its own records from the run before. The timer is stopped
    // so that the deletion does not count.
    db.run("DELETE FROM PROVLAB");
    state.ResumeTiming();
    kOurs ? Layout::import(user) : importByHand(db, Layout::kChecksFirst);
  }
}

// The most that the process has held since the last call.
double takePeakMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != "VmHWM:") continue;
  double kilobytes = 0;
  status >> kilobytes;
  // Writing 5 to clear_refs makes Linux reset the peak to the present size. The flush forces the
  // write before the stream's state is tested.
  require(!!(std::ofstream("/proc/self/clear_refs") << 5 << std::flush), "resetting the peak");
  return kilobytes / 1024;
}

// The reference is a file a hundred times smaller, for which the memory must be the same.
template <int kMegabytes>
void analyse(benchmark::State& state) {
  const DataFolder folder;
  const std::string line = ";;;0;1;270302;01/03/2024;1;15566677752100\r\n";
  std::ofstream file("Emula.txt", std::ios::binary);
  // Stops at the first whole line that reaches the size: at 43 bytes a line, 1 MB takes 24,386
  // lines.
  for (size_t bytes = 0; bytes < kMegabytes << 20; bytes += line.size()) file << line;
  file.close();

  Operator user;
  user.open(ANALIZAEMULA).type("Archivo Emulación:", "Emula.txt");
  // The first call discards the peak of earlier work and resets it, so the second returns little
  // more than what the process holds now.
  takePeakMegabytes();
  const double before = takePeakMegabytes();
  for (auto _ : state) user.press("Procesar Información");
  state.counters["growthMB"] = takePeakMegabytes() - before;
  require(user.seesText("270302"), "the analysis");
}

void inRealTime(benchmark::internal::Benchmark* bench) {
  bench->UseRealTime()->Iterations(5)->Unit(benchmark::kMillisecond);
}

BENCHMARK(import <Semicolons, true>)->Name("SemicolonImport/ours")->Apply(inRealTime);
BENCHMARK(import <Semicolons, false>)->Name("SemicolonImport/reference")->Apply(inRealTime);
BENCHMARK(import <FixedWidth, true>)->Name("FixedWidthImport/ours")->Apply(inRealTime);
BENCHMARK(import <FixedWidth, false>)->Name("FixedWidthImport/reference")->Apply(inRealTime);
BENCHMARK(analyse<100>)->Name("EmulationAnalysis/ours")->Apply(inRealTime);
BENCHMARK(analyse<1>)->Name("EmulationAnalysis/reference")->Apply(inRealTime);

}  // namespace
}  // namespace dialisis
