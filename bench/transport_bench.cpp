// A hundred transport declarations, from the button to their PDFs. The reference is the same
// hundred at a centre with a fifth of the patients and a tenth of the months.
#include "bench/raw_sqlite.h"
#include "declarations/transport.h"
#include "platform/dictionary/patients.h"
#include "tests/support/operator.h"
#include "tests/support/pdf/pdf.h"

namespace dialisis {
namespace {

constexpr size_t kDeclarations = 100;

void print(benchmark::State& state, int patients, int months) {
  const OffscreenApplication application;
  const DemoFolder folder(patients, months, DemoFolder::Scratch);
  Operator user;
  user.open(WINTRASPTESPFIS).tick("Imprimir con Vista Previa", false);
  RawDatabase(Pacientes.physicalName())
      .run(
          "UPDATE Pacientes SET OTRONUM3 = 1 WHERE rowid IN (SELECT rowid FROM Pacientes WHERE "
          "CodigoCentro = " +
          std::to_string(DemoFolder::kCentre) + " LIMIT " + std::to_string(kDeclarations) + ")");
  for (auto _ : state) {
    user.printer.jobs.clear();
    user.press("Imprimir");
    require(user.printer.jobs.size() == kDeclarations, "a declaration for each marked patient");
    for (const PrinterView& job : user.printer.jobs) keepPdf(*job.document, "traslado.pdf");
  }
}

BENCHMARK_CAPTURE(print, ours, 1000, 240)
    ->Name("TransportDeclarations/ours")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(print, reference, 200, 24)
    ->Name("TransportDeclarations/reference")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dialisis
