// The clinical lists on 1,000 patients by 240 months, from the input to the procedure's next wait.
// The reference is the same on 100 patients by 24 months.
#include "bench/support.h"
#include "clinical/medical_reports.h"
#include "clinical/patient_list.h"
#include "platform/dictionary/dialysis.h"
#include "platform/dictionary/patients.h"
#include "tests/support/operator.h"

namespace dialisis {
namespace {

// Someone still in treatment since the first month, whose lists are the longest.
DatosDialisisRecord longestTreated() {
  const FileUse files{DatosDialisis, Pacientes};
  // Walks the treatment records from the earliest period on, so the first patient to pass the test
  // below has the longest history.
  DatosDialisis.start(DatosDialisis.KeyPeriodo);
  do {
    // Running out of records fails here, so the loop cannot go on for ever when nobody qualifies.
    require(DatosDialisis.next());
    require(Pacientes.lookUp(Pacientes.KeyMutualAfi, identityOf(DAT)));
  } while (PAC.Estado != kPacienteDeAlta || PAC.CodigoCentro != GLO.Cuenta);
  // Returned by value: DAT is a shared record that the next read overwrites.
  return DAT;
}

struct Centre {
  explicit Centre(const benchmark::State& state) : folder(state.range(0), state.range(1)) {}

  // Members are built in this order, and it matters: longestTreated reads the files of the folder.
  DemoFolder folder;
  const DatosDialisisRecord patient = longestTreated();
  Operator user;
};

void openAndClose(benchmark::State& state, Operator& user, const Action& list) {
  // A first opening, outside the timing, proves that the list has rows; an empty one would give a
  // meaningless time.
  require(!user.open(list).rows().empty(), "listing records");
  user.close();
  for (auto _ : state) user.open(list).close();
}

void openReports(benchmark::State& state) {
  Centre centre(state);
  openAndClose(state, centre.user, BROWINFMEDMENSUAL);
}

void openPatients(benchmark::State& state) {
  Centre centre(state);
  openAndClose(state, centre.user, ELECCIONPACIENTES);
}

void openMonths(benchmark::State& state) {
  Centre centre(state);
  // The reference to the patient holds because centre outlives the timed loop.
  openAndClose(state, centre.user, [&patient = centre.patient] {
    BROWSEDATOSDIAL(patient.CodigoMutual, patient.NroAfiliado.toDouble(),
                    patient.Letra.str().c_str(), patient.CodigoCentro);
  });
}

void filterReports(benchmark::State& state, Operator& user, const std::string& entry,
                   const std::string& text) {
  user.open(BROWINFMEDMENSUAL);
  for (auto _ : state) user.press("Ver Todos").type(entry, text).press("Filtrar");
  require(!user.rows().empty(), "filtering the reports");
}

void filterReportsByPeriod(benchmark::State& state) {
  Centre centre(state);
  filterReports(state, centre.user, "Periodo:", format(today().plusMonths(-1), "@d14"));
}

void filterReportsByAffiliate(benchmark::State& state) {
  Centre centre(state);
  filterReports(state, centre.user, "Afiliado:", centre.patient.NroAfiliado.str());
}

void filterPatients(benchmark::State& state) {
  Centre centre(state);
  centre.user.open(ELECCIONPACIENTES);
  bool ticked = true;
  // The first iteration clears the box and the next ticks it again, so each one changes the
  // filter.
  for (auto _ : state) centre.user.tick("Solo Autorizados", ticked = !ticked);
}

// Returns a value only so that its calls can initialise the array below.
bool atBothSizes(const std::string& name, void (*bench)(benchmark::State&)) {
  // The two arguments reach Centre as range(0), the patients, and range(1), the months.
  benchmark::RegisterBenchmark((name + "/ours").c_str(), bench)->Args({1000, 240})->UseRealTime();
  benchmark::RegisterBenchmark((name + "/reference").c_str(), bench)
      ->Args({100, 24})
      ->UseRealTime();
  return true;
}

// Initialising this array registers the benchmarks before main runs, as the BENCHMARK macro does
// elsewhere. A new list needs only another entry.
const bool kRegistered[] = {
    atBothSizes("MedicalReportsOpen", openReports),
    atBothSizes("MedicalReportsByPeriod", filterReportsByPeriod),
    atBothSizes("MedicalReportsByAffiliate", filterReportsByAffiliate),
    atBothSizes("PatientListOpen", openPatients),
    atBothSizes("PatientListFilter", filterPatients),
    atBothSizes("DialysisMonthsOpen", openMonths),
};

}  // namespace
}  // namespace dialisis
