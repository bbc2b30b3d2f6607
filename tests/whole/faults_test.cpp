// Every process that writes, on the demonstration centre, with each disk write failing in turn and
// with its files held by another station.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "clinical/evolution_import.h"
#include "declarations/discharge_declaration.h"
#include "declarations/sintra.h"
#include "frame/diagnoses.h"
#include "frame/module.h"
#include "incentive/imports.h"
#include "incentive/recovery.h"
#include "incentive/results.h"
#include "orders_billing/billing_history.h"
#include "orders_billing/service_orders.h"
#include "platform/dictionary/billing_lines.h"
#include "platform/dictionary/diagnoses.h"
#include "platform/dictionary/dialysis.h"
#include "platform/dictionary/discharges.h"
#include "platform/dictionary/globals.h"
#include "platform/dictionary/histories.h"
#include "platform/dictionary/incentive_companions.h"
#include "platform/dictionary/incentives.h"
#include "platform/dictionary/invoices.h"
#include "platform/dictionary/service_orders.h"
#include "platform/dictionary/sintra.h"
#include "platform/system/disk.h"
#include "platform/values/picture.h"
#include "tests/support/demo.h"
#include "tests/support/folder.h"
#include "tests/support/http_server.h"
#include "tests/support/writing_process.h"

namespace dialisis {
namespace {

constexpr char kSamples[] = "MUESTRAS/";
// It is not marked as a failure, so this question alone does not count as telling the user;
// another message has to say what went wrong.
const Answer kGiveUpSaving = {"¿Desea intentar guardar", "No"};

// A small demonstration centre, made afresh for each test, whose last month is the current one.
class DemoCentre : public testing::Test {
 public:
  // EXPECT and not ASSERT, which returns from the function and so cannot be used in a constructor.
  DemoCentre() {
    EXPECT_EQ(runDemonstration({folder.path(), "12", "3"}), 0);
    // The same centre that the queries and the windows below ask for as 105.
    GLO.Cuenta = 105;
    // Sets the day that the clock already shows, once the demonstration is made. The destructor
    // sets an empty date, so that this one does not outlive the test.
    setClock(today());
  }
  ~DemoCentre() override { setClock(Date()); }

  // As month and year, "03/2024", with 0 for the current month. It goes to the first of the month
  // before it counts back, so the 31st never lands on a day that the earlier month lacks.
  std::string monthText(int monthsAgo) const {
    return format(today().firstOfMonth().plusMonths(-monthsAgo), "@d14");
  }
  // The sample of an export sent to the confederation.
  std::string sentExport() const {
    // The first one found will do, in whatever order the folder gives them. With none, the test is
    // marked as failed but goes on with an empty path.
    for (const auto& entry : std::filesystem::directory_iterator(kSamples)) {
      if (entry.path().extension() == ".INC") return kSamples + entry.path().filename().string();
    }
    ADD_FAILURE() << "The demonstration has no sent export";
    return "";
  }

  // The folder comes first so that it is destroyed last, after the server, the user and the other
  // station.
  DataFolder folder;
  OtherStation otherStation;
  Operator user;
  HttpServer server;
};

// A process is kept as the function that makes it, because the table of rows is built before any
// centre exists, and each process needs the records of its own.
struct ProcessRow {
  const char* name;
  std::function<WritingProcess(DemoCentre&)> make;
};

// A new record, whose number is taken as the form opens.
WritingProcess diagnosisInsert(DemoCentre& centre) {
  // The functions of a process outlive the call that makes it. Capturing `user` by reference is
  // sound here and below because it refers to a member of the fixture; the other locals that they
  // use, such as periods and paths, must be captured by copy.
  Operator& user = centre.user;
  // Each run that gets through adds one, and their texts are a unique key.
  auto added = std::make_shared<int>(0);
  return {.start = [&] { user.open(BROWSEDIAGNOSTICOS); },
          .act =
              [&, added] {
                user.press("Agregar");
                // When no number can be taken for the record, a message is up instead of the form.
                // It is left for the answers below, which press "Cancelar".
                if (!user.message().empty()) return;
                // The count goes up on each attempt that reaches the form, saved or not:
                // "Hiperkalemia 1", then "Hiperkalemia 2". It is shared so that copies of this
                // function go on from the same number.
                user.edit("Diagnostico:", "Hiperkalemia " + std::to_string(++*added));
                user.press("Aceptar");
              },
          .answers = {{"Auto Incremento", "Cancelar", true}, kGiveUpSaving},
          .files = {&Diagnosticos},
          .holds = {{&Diagnosticos}},
          .retries = true};
}

// Of a patient whose record asks nothing on saving.
WritingProcess resultsForm(DemoCentre& centre) {
  Operator& user = centre.user;
  const std::string period = centre.monthText(1);
  // Looked up once, as the process is made, so that every run edits the same patient. The query
  // wants last month as an ISO date, while the window takes it as the text in `period`.
  const std::string patient = centre.otherStation.value(
      "SELECT NOMBREPAC FROM PROVLAB WHERE Periodo = '" +
      today().firstOfMonth().plusMonths(-1).iso() +
      "' AND CodigoCentro = 105 AND CodigoMutual = 27 AND Hbsag = '-' AND AntiVHC = '-' AND "
      "AntiHIV = '-' AND HCB <> '+' AND ListaEspera = 7 ORDER BY NOMBREPAC LIMIT 1");
  return {.start =
              [&, period, patient] {
                user.open(BROWSEINC).type("Periodo:", period).clickRow(patient).press("Cambiar");
              },
          .act = [&] { user.type("Hemoglobina:", "11.9").press("Aceptar"); },
          .answers = {kGiveUpSaving},
          .files = {&PROVLAB},
          .holds = {{&PROVLAB}}};
}

// The last run has to change the file, so the Hb typed is never the one shown: a value that starts
// with 13 becomes 14,1 and any other becomes 13,7.
WritingProcess dialysisDataForm(DemoCentre& centre) {
  Operator& user = centre.user;
  const std::string patient = centre.otherStation.value(
      "SELECT CodigoMutual, NroAfiliado, Letra FROM DatosDialisis WHERE CodigoCentro = 105 "
      "ORDER BY rowid LIMIT 1");
  // The nth field, from 0, of a text such as "27|1001|00". part(1) starts after the first bar and
  // stops at the second, giving "1001". part(2) finds no further bar, and substr then takes all
  // that is left, "00".
  const auto part = [patient](int n) {
    size_t first = 0;
    while (n-- > 0) first = patient.find('|', first) + 1;
    return patient.substr(first, patient.find('|', first) - first);
  };
  // An empty text makes std::stoi throw, so the test ends here if there is no patient to edit.
  const int16_t insurer = std::stoi(part(0));
  const double affiliate = std::stod(part(1));
  const std::string letter = part(2);
  return {.start =
              [&, insurer, affiliate, letter] {
                // The inner function holds its own copy of `letter`, so the pointer from c_str()
                // is good for as long as that function lives.
                user.open([=] { BROWSEDATOSDIAL(insurer, affiliate, letter.c_str(), 105); });
                user.press("Cambiar");
              },
          .act =
              [&] {
                // Beyond what the demonstration gives anyone.
                const std::string hb = user.sees("Hb:").starts_with("13") ? "14,1" : "13,7";
                user.type("Hb:", hb).press("Aceptar");
              },
          .answers = {kGiveUpSaving},
          .files = {&DatosDialisis},
          .holds = {{&DatosDialisis}}};
}

// Of a patient's discharge, not of a month declared without any.
WritingProcess dischargeDeclarationForm(DemoCentre& centre) {
  Operator& user = centre.user;
  return {.start =
              [&] {
                const std::vector<std::string> rows = user.open(DECLARACIONBAJAS).rows();
                // A month without discharges has neither date, insurer, number nor name.
                const auto discharge = std::ranges::find_if(rows, [](const std::string& row) {
                  return row.find("|||") == std::string::npos;
                });
                // When every row lacks a discharge, end() must not be dereferenced; the text
                // clicked instead says what was not found.
                user.clickRow(discharge == rows.end() ? "no discharge" : *discharge);
                user.press("Cambiar");
              },
          .act =
              [&] {
                // The day typed always differs from the one shown, and the date stays within the
                // declared month: 15/03/2024 in period 03/2024 becomes 16/03/2024, and any other
                // day becomes the 15th.
                const std::string day = user.sees("Fecha:").starts_with("15") ? "16/" : "15/";
                user.type("Fecha:", day + user.sees("Periodo:")).press("Aceptar");
              },
          .answers = {kGiveUpSaving},
          .files = {&CtrolBajas},
          .holds = {{&CtrolBajas}}};
}

WritingProcess serviceOrderForm(DemoCentre& centre) {
  Operator& user = centre.user;
  return {.start =
              [&] {
                user.open(PAMIOPSAUT);
                // The double click opens the form, in place of the "Cambiar" of the other lists.
                // The list must have at least one row.
                user.clickRow(user.rows().front(), KeyCode::DoubleClick);
              },
          .act = [&] { user.type("OP:", "987654").press("Aceptar"); },
          .answers = {kGiveUpSaving},
          .files = {&PAMIOPS},
          .holds = {{&PAMIOPS}}};
}

WritingProcess confederationExport(DemoCentre& centre) {
  Operator& user = centre.user;
  const std::string period = centre.monthText(1);
  // The path that the export will write to, so that it meets a file already there: "03/2024" gives
  // PAMI/1050324.INC.
  const std::string sent = "PAMI/105" + period.substr(0, 2) + period.substr(5, 2) + ".INC";
  EXPECT_EQ(makeFolder("PAMI"), Code::Ok);
  // Known bytes in place of a real export. A failed run must leave them exactly so, and the run
  // that succeeds must replace them.
  writeBytes(sent, "the export sent before");
  return {.start = [&, period] { user.open(BROWSEINC).type("Periodo:", period); },
          .act = [&] { user.press("Exportar Confederación"); },
          .answers = {{"Se generará", "SI"}, {"Ubicación Física", ""}},
          .successes = {"SE HA GENERADO"},
          // The table through which every station exports is only a means.
          .files = {&PROVLAB},
          .paths = {sent},
          .holds = {{&PROVLAB}, {&TEMPRLAB}, {.inUse = sent}}};
}

WritingProcess massDelete(DemoCentre& centre) {
  // A failed run must leave the month's records in place, so the next run finds the same ones to
  // delete without anything being put back.
  Operator& user = centre.user;
  const std::string period = centre.monthText(1);
  return {.start = [&, period] { user.open(BROWSEINC).type("Periodo:", period); },
          .act = [&] { user.press("Borrado Masivo"); },
          .answers = {{"SE ELIMINARÁN", "CONTINUAR"}},
          .successes = {"PROCESO FINALIZADO"},
          .files = {&PROVLAB},
          .holds = {{&PROVLAB}}};
}

WritingProcess recovery(DemoCentre& centre) {
  // Unlike in the export, TEMPRLAB must itself stay as it was. It is held in two ways, first by a
  // transaction and then as a file that is open under its physical name.
  Operator& user = centre.user;
  const std::string sent = centre.sentExport();
  return {.start =
              [&, sent] {
                user.open(RECUPERAINC55)
                    .type(
                        "Especifique la ubicación del temporal con datos Inc.55 remitido a "
                        "CADRA:",
                        sent);
              },
          .act = [&] { user.press("Recuperar Información"); },
          .answers = {{"periodo: ", "Si"}},
          .successes = {"PROCESO FINALIZADO"},
          .files = {&PROVLAB, &TEMPRLAB},
          .holds = {{&PROVLAB}, {&TEMPRLAB}, {.inUse = TEMPRLAB.physicalName()}}};
}

WritingProcess billingLaboratories(DemoCentre& centre) {
  Operator& user = centre.user;
  const std::string period = centre.monthText(1);
  return {
      .start =
          [&, period] {
            user.open(BROWSEINC).type("Periodo:", period);
            // This question comes before the action that writes, so it is answered here and not in
            // `answers`.
            user.press("Actualizar Laboratorios (Facturación)").answer("TODOS", "Continuar");
            // A full date made from the month: the 20th, as in 20/03/2024.
            user.type("Fecha Informe Laboratorio:", "20/" + period);
          },
      .act = [&] { user.press("Continuar"); },
      .answers = {{"No se pudo actualizar el laboratorio del paciente", ""}, {"IMPORTANTE: ", ""}},
      .successes = {"PROCESO FINALIZADO"},
      .files = {&PacLab},
      .holds = {{&PacLab}}};
}

WritingProcess fixedWidthImport(DemoCentre& centre) {
  // This window is given the month as a date when it is opened, so no period is typed. It imports
  // into the current month.
  Operator& user = centre.user;
  const Date period = today().firstOfMonth();
  return {.start =
              [&, period] {
                user.open([=] { WINIMPORTMASIVAINC55(period, 27); });
                user.type("Archivo:", std::string(kSamples) + "resultados-ancho-fijo.txt");
              },
          .act = [&] { user.press("Importar"); },
          .successes = {"PROCESO FINALIZADO"},
          .files = {&PROVLAB},
          .holds = {{&PROVLAB}}};
}

WritingProcess semicolonImport(DemoCentre& centre) {
  // The current month, as in the fixed-width import, but typed as text. PADC1.TXT, held in the
  // second case, is neither the table nor the file that is typed in.
  Operator& user = centre.user;
  const std::string period = centre.monthText(0);
  return {.start =
              [&, period] {
                user.open(IMPMASIVAINCENTIVOS).type("Periodo:", period);
                user.type("Archivo a importar:",
                          std::string(kSamples) + "resultados-punto-y-coma.txt");
              },
          .act = [&] { user.press("Procesar Información"); },
          .successes = {"Se procesaron"},
          .files = {&PROVLAB},
          .holds = {{&PROVLAB}, {.inUse = "PADC1.TXT"}}};
}

WritingProcess evolutionNotes(DemoCentre& centre) {
  // Both files are compared after each fault, so a write that fails in one of them must also leave
  // nothing behind in the other.
  Operator& user = centre.user;
  return {.start =
              [&] {
                user.open(IMP_EVO_HC)
                    .type("Archivo importación evolución:",
                          std::string(kSamples) + "evolucion.tps");
              },
          .act = [&] { user.press("Importar"); },
          .answers = {{"DE ACUERDO", "SI"}},
          .successes = {"PROCESO FINALIZADO"},
          .files = {&HClinicas, &HISTORIAEXP},
          .holds = {{&HClinicas}, {&HISTORIAEXP}, {.inUse = HISTORIAEXP.physicalName()}}};
}

WritingProcess sintraCities(DemoCentre& centre) {
  Operator& user = centre.user;
  // Puts every city out of date first. Otherwise the load could write back what is already there,
  // and the run without a fault would seem to have changed nothing.
  centre.otherStation.run("UPDATE CiudadesSintra SET CIUDAD = 'VIEJA'");
  return {.start = [&] { user.open(CARGACIUDADSINTRA); },
          .act = [&] { user.press("Procesar Información"); },
          .successes = {"PROCESO FINALIZADO"},
          .files = {&CiudadesSintra},
          .holds = {{&CiudadesSintra}, {.inUse = CiudadesSintra.physicalName()}}};
}

WritingProcess sintraStudies(DemoCentre& centre) {
  Operator& user = centre.user;
  // Out of date for the same reason as the cities: the successful import must make a difference
  // that can be seen.
  centre.otherStation.run("UPDATE EstudioSintraTPS SET ESTUDIO = 'VIEJO'");
  return {.start = [&] { user.open(ESTUDIOSSINTRA); },
          .act = [&] { user.press("Importar información desde Archivo EstSin.TXT (Preparado)"); },
          .successes = {"PROCESO FINALIZADO"},
          .files = {&EstudioSintraTPS},
          .holds = {{&EstudioSintraTPS}, {.inUse = EstudioSintraTPS.physicalName()}}};
}

WritingProcess serviceOrdersUpdate(DemoCentre& centre) {
  Operator& user = centre.user;
  // The bytes are read before the correction below is made, so what the server offers differs from
  // the file on disk. In the other order the download would bring nothing new.
  centre.server.serve("/pamops/PamOps.tps", readBytes(PAMIOPS.physicalName()));
  // The address of the server is known only once it runs, so the settings are written here, before
  // `start` opens the window.
  writeBytes("dialisis.ini",
             "[General]\nCentro=105\n[Actualizaciones]\nServidor=" + centre.server.url() + "\n");
  // A correction made here since, which the download undoes.
  centre.otherStation.run("UPDATE PAMIOPS SET PACIENTE = 'CORREGIDO' WHERE rowid = 1");
  return {.start = [&] { user.open(PAMIOPSAUT); },
          .act = [&] { user.press("Actualizar Ops"); },
          .successes = {"El archivo fue actualizado"},
          .files = {&PAMIOPS},
          .holds = {{&PAMIOPS}, {.inUse = PAMIOPS.physicalName()}}};
}

WritingProcess billingTransfer(DemoCentre& centre) {
  Operator& user = centre.user;
  // The date of the centre's latest invoice. As the limit typed is inclusive, none of its invoices
  // is left out. There must be at least one, or there is no date to read.
  const std::string cutOff = format(
      *Date::fromIso(
          centre.otherStation.value("SELECT max(FechaEmision) FROM FactCab WHERE Centro = 105")),
      "@d6");
  return {.start =
              [&, cutOff] {
                // The transfer touches four files, which are compared together and held one at a
                // time, so stopping between any two of them would show.
                user.open(HISTORIARFACTURACION).type("Historiar Hasta Fecha (INCLUSIVE):", cutOff);
              },
          .act = [&] { user.press("HISTORIAR INFORMACIÓN"); },
          .answers = {{"HASTA LA FECHA INDICADA", "CONTINUAR"}},
          .successes = {"PROCESO FINALIZADO"},
          .files = {&FactCab, &FacCue, &FactCabH, &HFacCue},
          .holds = {{&FactCab}, {&FacCue}, {&FactCabH}, {&HFacCue}}};
}

// The names become part of the test names, so each must be unique and have only letters, digits or
// underscores. The three tests below run for each of the 16 rows, 48 in all, each on its own
// centre.
const ProcessRow kRows[] = {
    {"DiagnosisInsert", diagnosisInsert},
    {"ResultsForm", resultsForm},
    {"DialysisDataForm", dialysisDataForm},
    {"DischargeDeclarationForm", dischargeDeclarationForm},
    {"ServiceOrderForm", serviceOrderForm},
    {"FixedWidthImport", fixedWidthImport},
    {"SemicolonImport", semicolonImport},
    {"ConfederationExport", confederationExport},
    {"RecoveryFromAnExport", recovery},
    {"MassDelete", massDelete},
    {"BillingLaboratories", billingLaboratories},
    {"EvolutionNotesImport", evolutionNotes},
    {"SintraCities", sintraCities},
    {"SintraStudies", sintraStudies},
    {"ServiceOrdersUpdate", serviceOrdersUpdate},
    {"BillingTransfer", billingTransfer},
};

// GoogleTest finds this by the type of its argument and shows the name of the row, where it would
// otherwise print the bytes of the struct.
void PrintTo(const ProcessRow& row, std::ostream* out) { *out << row.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in testing::Test a second
// time, as DemoCentre already derives from it.
class WritingProcesses : public DemoCentre, public testing::WithParamInterface<ProcessRow> {};

// The process is made in the body, once the centre is there, and serves for all the runs. Only one
// write fails in each run, so whatever the process writes afterwards, to undo or to try again,
// does reach the disk.
TEST_P(WritingProcesses, FailingDiskIsToldAndChangesNothing) {
  failEachWrite(user, otherStation, GetParam().make(*this));
}

// With N = 3, writes 1 and 2 go through and everything from the third on fails. Undoing and trying
// again meet the same full disk, so the files must come out unchanged without the help of a later
// write.
TEST_P(WritingProcesses, FullDiskIsToldAndChangesNothing) {
  failEachWrite(user, otherStation, GetParam().make(*this), true);
}

// The confederation export, for instance, has three holds and meets the first again while it
// commits: four runs that must be refused before the one that succeeds.
TEST_P(WritingProcesses, FilesHeldByAnotherStationAreToldAndLeftFree) {
  holdEachFile(user, otherStation, GetParam().make(*this));
}

// Names each case by its process, as in
// All/WritingProcesses.FullDiskIsToldAndChangesNothing/MassDelete, where the default would be its
// index in the table.
INSTANTIATE_TEST_SUITE_P(All, WritingProcesses, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<ProcessRow>& row) {
                           return row.param.name;
                         });

}  // namespace
}  // namespace dialisis
