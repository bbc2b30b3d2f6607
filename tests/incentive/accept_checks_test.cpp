/*
 * Presses "Aceptar" on the results form and follows what comes before a record is stored:
 * refusals, the question about the waiting list, and the alerts and counts of positive results.
 * The form shows one message at a time in a fixed order, so a test has to dismiss or answer each
 * before the next can appear. A new positive goes through an alert, a count written to
 * ControlPos55 and a question, in that order. Outcomes are read from the database with stored and
 * counts.
 */
#include "platform/dictionary/incentive_companions.h"
#include "platform/system/faults.h"
#include "tests/incentive/form_fixture.h"

namespace dialisis {
namespace {

class AcceptChecks : public ResultsForm {
 protected:
  // Gives the row joined by bars, or an empty text when there is none. In
  // "2024-03-01|3|105|2|0|1|0|0|1" the last six are pairs of added and modified for Hbsag, AntiVHC
  // and AntiHIV.
  std::string counts() {
    return otherStation.value(
        "SELECT Periodo, Asociacion, Centro, HbsagAgregados, HbsagModificados, AntiVHCAgregados, "
        "AntiVHCModificados, AntiHIVAgregados, AntiHIVModificados FROM ControlPos55");
  }

  // Presses "Aceptar" on a new record, up to the alert of its positive Hbsag.
  void acceptPositive() {
    startRecord();
    fillRequired().type("Hep. B(Hbsag):", "+").press("Aceptar");
  }

  // A cancelled form is gone from the screen, has stored no record and has left the counts as they
  // were. The closing call lets a loop start again with acceptPositive.
  void expectCancelled(const std::string& countsAsBefore) {
    EXPECT_EQ(user.title(), "DIÁLISIS - Integración de datos");
    EXPECT_EQ(stored("count(*)"), "0");
    EXPECT_EQ(counts(), countsAsBefore);
    user.close();
  }
};

// Every field starts wrong, so each message also shows that no later check came before it.
TEST_F(AcceptChecks, StopInTheirOrderJustBeyondEachLimit) {
  // The rows stand in the order in which the form checks them and cannot be rearranged. accepted
  // is the upper limit itself where there is one, as 20 against the refused 20.01.
  const struct {
    const char* field;
    std::vector<const char*> refused;
    const char* accepted;
    const char* text;
  } cases[] = {
      {"Hep. B(Hbsag):", {"", "n"}, "-", "AntiHbsag(Hepatitis B) debe ser - ó +"},
      {"Anti HIV:", {"", "p"}, "-", "AntiHIV debe ser - ó +"},
      {"Hemoglobina:", {"20.01"}, "20", "hemoglobina es 20"},
      {"Ferremia:", {"100.01"}, "100", "Ferremia es 100"},
      {"Ferritina:", {"2000.01"}, "2000", "Ferretina es 2000"},
      {"Calcemia:", {"20.01"}, "20", "Calcemia es 20"},
      {"Fosfatemia:", {"20.01"}, "20", "Fosfatemia es 20"},
      {"Parathormona:", {"5000.01"}, "5000", "Parathormona es 5000"},
      {"Albumina:", {"10.01"}, "10", "Albumina es 10"},
      {"Colesterol Total:", {"49.99", "1000.01"}, "1000", "entre 50 y 1000"},
      {"Peso Seco:", {"400.01"}, "400", "peso seco no debe exceder los 400"},
      {"Talla:", {"251"}, "250", "250 cms."},
      {"Urea Pre-Diálisis:", {"500.01"}, "500", "Urea Pre No puede"},
      {"Urea Post Diálisis:", {"500.01"}, "500", "Urea Post No puede"},
      {"Tiempo Dialisis:", {"20.01"}, "20", "20 hrs."},
      {"Peso Pre Diálisis:", {"400.01"}, "400", "peso pre diálisis supera"},
      {"Peso Post Diálisis:", {"400.01"}, "400", "peso Post diálisis supera"},
      {"Urea Plasmatica:", {"500.01"}, "500", "urea plasmática"},
      {"Urea Liq Drenado:", {"500.01"}, "500", "Urea Líquido Drenado"},
      {"Volumen Drenado:", {"10000.01"}, "10000", "volumen drenado"},
      {"Urea Urinaria:", {"500.01"}, "500", "Urea Urinaria"},
      {"Volumen Urinario:", {"10000.01"}, "10000", "volumen urinario"},
      {"Anti Hbsag:", {"1500.01"}, "1500", "HbSAG no puede superar 1500"},
      {"Hep.C(Anti VHC):", {"x"}, "", "AntiVHC debe ser + ó -"},
      {"Kalemia:", {"0.99", "10.01"}, "10", "Kalemia oscila entre 1 y 10"},
      {"NA:", {"109.99", "160.01"}, "160", "NA oscila entre 110 y 160"},
      {"Creatinina:", {"0.09", "25.01"}, "25", "Creatinina oscila entre 0.10 y 25"},
  };
  // With this choice the question about the waiting list does not come between the checks.
  startRecord().choose("LISTA DE ESPERA:", kInscriptionBegun);
  for (const auto& each : cases) user.type(each.field, each.refused.front());

  // The period is March 2024: an empty date, another month and another year are all refused, while
  // its last day passes.
  for (const char* date : {"", "12/02/2024", "12/03/2023"}) {
    user.type("Fecha del Informe:", date).press("Aceptar").dismiss("no corresponde con el periodo");
  }
  user.type("Fecha del Informe:", "31/03/2024").press("Aceptar");
  EXPECT_EQ(user.dismiss("fecha de autorización del Acceso Vascular").focused(), kAccessDate);
  user.type(kAccessDate, "02/05/2023").press("Aceptar").dismiss("indique el Tipo de Acceso");
  // The form has moved the focus to the field it misses, so the choice is made there without
  // naming it.
  user.choose(user.focused(), "FAV NATIVA");

  for (const auto& [field, refused, accepted, text] : cases) {
    for (const char* value : refused) {
      EXPECT_EQ(user.type(field, value).press("Aceptar").dismiss(text).focused(), field);
    }
    user.type(field, accepted);
  }
  EXPECT_EQ(stored("count(*)"), "0");
  // The first "Aceptar" stores the record with the upper limits. It is then reopened to try the
  // lower ones, such as 50 for the cholesterol, which must be accepted too.
  user.press("Aceptar").press("Cambiar").type("Colesterol Total:", "50").type("Kalemia:", "1");
  user.type("NA:", "110").type("Creatinina:", "0.10").press("Aceptar");
  EXPECT_EQ(stored("Hemoglobina, Colesterol, Kalemia, Sodio, Creatinina"), "20|50|1|110|0.1");
}

TEST_F(AcceptChecks, AskAboutTheWaitingListBeforeTheLimits) {
  startRecord();
  fillRequired().choose("LISTA DE ESPERA:", "Inscripto en Lista de Espera  *");
  // 21 is beyond the limit for "Hemoglobina:", yet the question comes first. NO returns to the
  // list, and only SI goes on to the refusal.
  user.type("Hemoglobina:", "21").press("Aceptar").answer("Lista de Espera", "NO");
  EXPECT_EQ(user.focused(), "LISTA DE ESPERA:");
  user.press("Aceptar").answer("Lista de Espera", "SI").dismiss("hemoglobina es 20");
}

TEST_F(AcceptChecks, CountANewPositiveOnEveryPassAndAKnownOneNever) {
  acceptPositive();
  EXPECT_EQ(closeAlert("Hbsag").answer("Ud. desea:", "CORREGIR").focused(), "Hep. B(Hbsag):");
  // The count is written before the question, so CORREGIR does not take it back. The second pass
  // adds another, which makes 2.
  EXPECT_EQ(counts(), "2024-03-01|3|105|1|0|0|0|0|0");

  user.type("Hep.C(Anti VHC):", "+").press("Aceptar");
  closeAlert("Hbsag").answer("Ud. desea:", "CONTINUAR");
  closeAlert("AntiVHC").answer("Ud. desea:", "CONTINUAR");
  EXPECT_EQ(counts(), "2024-03-01|3|105|2|0|1|0|0|0");

  // Hbsag and AntiVHC are already stored as positive and keep their 2 and 1. AntiHIV is new on an
  // existing record, so it counts as modified.
  user.press("Cambiar").type("Anti HIV:", "+").press("Aceptar");
  for (const char* each : {"Hbsag", "AntiVHC", "AntiHIV"}) closeAlert(each).dismiss("Ud. desea:");
  EXPECT_EQ(counts(), "2024-03-01|3|105|2|0|1|0|0|1");
  EXPECT_EQ(stored("Hbsag, AntiVHC, AntiHIV"), "+|+|+");
}

TEST_F(AcceptChecks, ImportedPositivesAreNotCountedAndHcbIsAskedOnlyWhileNew) {
  // The February record is the source of the import; both positives come from there and not from
  // typing.
  addResults(1001, "2024-02", acceptable + ", Hbsag = '+', HCB = '+'");
  startRecord().press("Importar Datos Tri/Semestrales").dismiss("02/2024").press("Aceptar");
  closeAlert("Hbsag").dismiss("Ud. desea:");
  closeAlert("HCB").answer("Ud. desea:", "CORREGIR");
  EXPECT_EQ(stored("count(*)"), "0");

  // A negative Hbsag raises no alert, which leaves HCB alone. Once the record is stored, its alert
  // returns without the question, and closing it ends the form.
  user.type("Hep. B(Hbsag):", "-").press("Aceptar");
  closeAlert("HCB").answer("Ud. desea:", "CONTINUAR").press("Cambiar").press("Aceptar");
  EXPECT_EQ(closeAlert("HCB").title(), "DIÁLISIS - Integración de datos");
  EXPECT_EQ(counts(), "");
}

TEST_F(AcceptChecks, ACountThatCannotBeWrittenCancelsTheForm) {
  acceptPositive();
  // Locked after the form has reached the alert, so that writing the count is what fails.
  otherStation.lock(ControlPos55);
  closeAlert("Hbsag").dismiss("Error al loguear archivo de Control de Positivos");
  otherStation.unlock();
  expectCancelled("");

  // With a row already there, the faults below hit a change to it and not its creation.
  otherStation.run(
      "INSERT INTO ControlPos55 (Periodo, Asociacion, Centro) VALUES ('2024-03-01', 3, 105)");
  // Every write up to the last one of the commit.
  for (int nth = 1;; ++nth) {
    acceptPositive();
    // Fails the first write, then the second and so on, until a pass needs fewer writes than nth
    // and meets no fault. It is set after acceptPositive, so that the writes before the alert are
    // not hit.
    failDiskWrite(nth);
    closeAlert("Hbsag");
    const bool faulted = diskFaultHappened();
    // Zero turns the fault off before the tables are read and the next pass begins.
    failDiskWrite(0);
    if (!faulted) break;
    user.dismiss("Control de Positivos ... ABORTANDO");
    expectCancelled("2024-03-01|3|105|0|0|0|0|0|0");
  }
  user.dismiss("Ud. desea:");
  // Exactly 1: none of the failed passes left a count behind.
  EXPECT_EQ(counts(), "2024-03-01|3|105|1|0|0|0|0|0");
}

}  // namespace
}  // namespace dialisis
