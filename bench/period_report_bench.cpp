// The period report of 1,000 patients, from the call to the previewer, spreadsheet included, in a
// file of 240 months. The reference is the same report in a file of one month.
#include "bench/raw_sqlite.h"
#include "frame/module.h"
#include "platform/dictionary/incentives.h"
#include "platform/dictionary/insurers.h"
#include "platform/system/disk.h"
#include "tests/support/operator.h"

namespace dialisis {
namespace {

void periodReport(benchmark::State& state, int months) {
  const DemoFolder folder(1000, months, DemoFolder::Scratch);
  require(makeFolder("PAMI"));
  // The demonstration shares its patients among centres and insurers.
  RawDatabase(PROVLAB.physicalName())
      .run("UPDATE PROVLAB SET CodigoCentro = 105, CodigoMutual = 27 WHERE Periodo = '" +
           today().firstOfMonth().iso() + "'");
  Operator user;
  for (auto _ : state) {
    user.open([] { IMPINC55EXCEL(today().firstOfMonth(), kPami); }).answer("VISTA PREVIA", "Yes");
    // The operator checks the layout of every page before it closes the previewer.
    state.PauseTiming();
    const auto preview = user.innermost<PreviewView>();
    require(preview.has_value(), "reaching the previewer");
    state.counters["pages"] = preview->document->pages.size();
    user.closePreview();
    state.ResumeTiming();
  }
}

BENCHMARK_CAPTURE(periodReport, ours, 240)->Name("PeriodReport/ours")->UseRealTime();
BENCHMARK_CAPTURE(periodReport, reference, 1)->Name("PeriodReport/reference")->UseRealTime();

}  // namespace
}  // namespace dialisis
