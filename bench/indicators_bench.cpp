// The quality indicators of last month, on 1,000 patients by 240 months; they should take under
// 100 ms. The reference is the same on 100 patients by 24 months.
#include "bench/support.h"
#include "declarations/indicators.h"
#include "frame/file_use.h"
#include "platform/dictionary/billing_lines.h"
#include "platform/dictionary/discharges.h"
#include "platform/dictionary/incentives.h"
#include "platform/dictionary/insurers.h"
#include "platform/dictionary/patients.h"

namespace dialisis {
namespace {

void indicators(benchmark::State& state, int patients, int months) {
  const DemoFolder folder(patients, months);
  const FileUse files{Egresos, FacCue, PROVLAB, Pacientes};
  const IndicatorScope scope{.insurer = Decimal<7>(kPami), .period = today().plusMonths(-1)};
  Indicators results;
  for (auto _ : state) require(computeIndicators(scope, results));
  require(results.EstCronicos > 0 && results.EstConLaboratorio > 0, "finding the month's records");
  state.counters["results"] = results.EstConLaboratorio.toDouble();
}

BENCHMARK_CAPTURE(indicators, ours, 1000, 240)
    ->Name("Indicators/ours")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(indicators, reference, 100, 24)
    ->Name("Indicators/reference")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dialisis
