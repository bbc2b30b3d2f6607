// The nutritional lists, from the input to the procedure's next wait, on 1,000 patients by 240
// months. The reference is the same list on 100 patients by 24 months.
#include "bench/raw_sqlite.h"
#include "clinical/nutrition.h"
#include "platform/dictionary/globals.h"
#include "platform/dictionary/nutrition.h"
#include "tests/support/operator.h"

namespace dialisis {
namespace {

// The demonstration centre has few visits, so this one has one for every patient and month. Three
// patients in four are of another centre, and sort before the listed ones.
struct Visits {
  Visits(int patients, int months) {
    const std::string visits =
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < " +
        std::to_string(patients * months) + "), v(patient, day) AS (SELECT i % " +
        std::to_string(patients) + ", date('2005-01-10', (i / " + std::to_string(patients) +
        ") || ' months') FROM n) ";
    const std::string identity = "SELECT iif(patient % 4, 7, 105), patient, day";
    require(Nutricional.create());
    require(OtrosDiagAnaSeg.create());
    RawDatabase(Nutricional.physicalName())
        .run(visits + "INSERT INTO Nutricional (Centro, CODPACIENTE, FECHA, NOMBRE) " + identity +
             ", iif(patient % 4, 'ACOSTA ', 'PAZ ') || patient FROM v");
    RawDatabase(OtrosDiagAnaSeg.physicalName())
        .run(visits + "INSERT INTO OtrosDiagAnaSeg (Centro, CodPaciente, FECHA) " + identity +
             " FROM v");
    GLO.Cuenta = 105;
  }

  DataFolder folder;
  Operator user;
};

void timeOpening(benchmark::State& state, Operator& user, const std::function<void()>& list) {
  require(user.open(list).rows().size() > 1, "the list has rows");
  user.close();
  for (auto _ : state) user.open(list).close();
}

void open(benchmark::State& state, int patients, int months) {
  Visits visits(patients, months);
  timeOpening(state, visits.user, VISTANUTRICIONAL);
}

void reorder(benchmark::State& state, int patients, int months) {
  Visits visits(patients, months);
  visits.user.open(VISTANUTRICIONAL);
  bool byDate = false;
  for (auto _ : state) visits.user.showTab((byDate = !byDate) ? "Orden Fecha" : "Orden Alfabético");
}

void assessments(benchmark::State& state, int patients, int months) {
  Visits visits(patients, months);
  timeOpening(state, visits.user, [] { VSG(105, 40); });
}

// Finding the number of iterations would fill the files again for each try.
void fixedRun(benchmark::internal::Benchmark* bench) { bench->Iterations(200)->UseRealTime(); }

BENCHMARK_CAPTURE(open, ours, 1000, 240)->Name("NutritionOpen/ours")->Apply(fixedRun);
BENCHMARK_CAPTURE(open, reference, 100, 24)->Name("NutritionOpen/reference")->Apply(fixedRun);
BENCHMARK_CAPTURE(reorder, ours, 1000, 240)->Name("NutritionOrder/ours")->Apply(fixedRun);
BENCHMARK_CAPTURE(reorder, reference, 100, 24)->Name("NutritionOrder/reference")->Apply(fixedRun);
BENCHMARK_CAPTURE(assessments, ours, 1000, 240)->Name("AssessmentsOpen/ours")->Apply(fixedRun);
BENCHMARK_CAPTURE(assessments, reference, 100, 24)
    ->Name("AssessmentsOpen/reference")
    ->Apply(fixedRun);

}  // namespace
}  // namespace dialisis
