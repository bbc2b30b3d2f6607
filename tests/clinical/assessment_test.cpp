/*
 * Works the assessment list and its form through the tests' operator, as a user would, and
 * compares what it shows with what is stored. Rows are put in through a second station before the
 * list opens, under the same centre and patient numbers that openList passes. Messages must be
 * dismissed in the order in which they appear, since the next step depends on where the focus was
 * left.
 */
#include "clinical/assessment.h"

#include "tests/support/station.h"

namespace dialisis {
namespace {

class Assessments : public Station {
 protected:
  Operator& openList() {
    return user.open([] { VSG(105, 150123456789012); });
  }
  // Gives one text per row, its columns joined by "|". It does not filter by patient, so the tests
  // that use it keep a single row in the table.
  std::vector<std::string> stored(const std::string& columns) {
    return otherStation.rows("SELECT " + columns + " FROM OtrosDiagAnaSeg");
  }
};

TEST_F(Assessments, ListsOnePatientsNewestFirstAndAddsForThatPatient) {
  // The last two rows differ from the opened list in one number each, the centre and then the
  // patient, and must not show.
  otherStation.run(
      "INSERT INTO OtrosDiagAnaSeg (Centro, CodPaciente, FECHA) VALUES"
      " (105, 150123456789012, '2023-05-01'), (105, 150123456789012, '2024-01-01'),"
      " (7, 150123456789012, '2024-02-01'), (105, 150123456789013, '2024-03-01')");
  // Day before month: 1 September falls between the two seeded dates. No patient is typed, so the
  // row can only show if the form filled in the centre and patient itself.
  openList().press("Agregar").type("Fecha:", "1/9/2023").press("Aceptar");
  // The cancelled date must leave no trace in the rows below.
  user.press("Cambiar").type("Fecha:", "2/9/2023").press("Cancelar");
  EXPECT_THAT(user.rows(), ElementsAre("01/01/2024", "01/09/2023", "01/05/2023"));
  // The dates stand under their heading, in a column of the format's width.
  EXPECT_EQ(user.list().columns.at(0).units, 40);
  EXPECT_EQ(user.list().columns.at(0).align, Align::Right);
}

TEST_F(Assessments, WeightLossFallsInItsCategory) {
  // The percentage is the loss over the earlier weight: (50 - 47.6) / 50 = 4.80. Both 5.00 and
  // 10.00 belong to the middle category. Without a loss, or with a weight that is zero or
  // negative, both results stay blank, even for 50 to 0.
  const struct {
    const char *before, *now, *percentage, *category;
  } cases[] = {
      {"50", "47,6", "4.80", "< 5 %"},
      {"50", "47,5", "5.00", ">= 5 % <= 10 %"},
      // 4.996 is stored as 5.00, and the category follows what is stored.
      {"100,08", "95,08", "5.00", ">= 5 % <= 10 %"},
      {"50", "45", "10.00", ">= 5 % <= 10 %"},
      {"50", "44,9", "10.20", "> 10 %"},
      {"50", "50", "", ""},
      {"50", "0", "", ""},
      {"0", "-5", "", ""},
      {"-1", "-50", "", ""},
  };
  openList();
  for (const auto& each : cases) {
    SCOPED_TRACE(std::string(each.before) + " to " + each.now);
    user.press("Agregar").type("Peso Actual:", each.now).type("Peso Anterior:", each.before);
    EXPECT_EQ(user.sees("Porcentaje Périda de Peso:"), each.percentage);
    EXPECT_EQ(user.sees("Cambio Porcentual:"), each.category);
    // Nothing is saved, so the next case starts from a new form.
    user.press("Cancelar");
  }
}

TEST_F(Assessments, ChecksComeInOrderAndLeadToWhatIsMissing) {
  // Each value set here calls for a further answer that the row lacks, so every check has
  // something to find.
  otherStation.run(
      "INSERT INTO OtrosDiagAnaSeg (Centro, CodPaciente, PorcPerdidaPeso, CambioGlobal,"
      " DeterioroGlobal, DeterioroMayor15, DisminucionIngesta)"
      " VALUES (105, 150123456789012, 3, 2, 1, 1, 1)");
  openList().press("Cambiar").press("Aceptar").dismiss("tiempo de la pérdida de peso");
  EXPECT_EQ(user.focused(), "Tiempo que lleva de pérdida de peso:");

  // Answering SI passes over the missing time, and the next check stops at the duration. Once the
  // time is filled in below, the question does not come back.
  user.press("Aceptar").answer("pérdida de peso", "SI").dismiss("Indique la duración");
  EXPECT_EQ(user.focused(), "Duración Cambio:");
  user.type("Duración Cambio:", "3").showTab("1. Alteración de Peso");
  user.type("Tiempo que lleva de pérdida de peso:", "2");

  EXPECT_EQ(user.press("Aceptar").dismiss("Especifique tipo").focused(), "Tipo de Cambio");
  // The comment is enough to satisfy the check on the type of change, and the next press gets as
  // far as the impairment.
  user.type("Comentarios:", "Sin apetito");
  EXPECT_EQ(user.press("Aceptar").dismiss("la afectación").focused(), "Detalle del deterioro");
  user.tick("En cama siempre");
  EXPECT_EQ(user.press("Aceptar").dismiss("síntoma alguno").focused(), "Hiporexia / Anorexia");
  user.tick("Otro");
  EXPECT_EQ(user.press("Aceptar").dismiss("por favor indíquelo").focused(), "Otro síntoma");

  user.type("Otro síntoma", "Aftas").press("Aceptar");
  EXPECT_THAT(stored("MesesPerdidaPeso, SemanasCambio, SiempreEnCama, DetalleOtroSintoma"),
              ElementsAre("2|3|1|Aftas"));
}

TEST_F(Assessments, AnswersGoWithTheQuestionsThatTheyDependOn) {
  otherStation.run(
      "INSERT INTO OtrosDiagAnaSeg (Centro, CodPaciente, OtroSintoma, DetalleOtroSintoma,"
      " DeterioroGlobal, DeterioroMayor15) VALUES (105, 150123456789012, 1, 'Aftas', 1, 1)");
  openList().press("Cambiar").showTab("3. Síntomas Gastrointestinales");
  // Unticking clears the stored "Aftas", and ticking again does not bring it back.
  EXPECT_EQ(user.tick("Otro", false).tick("Otro").sees("Otro síntoma"), "");
  user.showTab("4. Capacidad Funcional").choose("Deterioro Global", "NO");
  EXPECT_FALSE(user.seesText("mayor a 15 días"));

  // Without a fall in intake, "Otro" needs no text.
  user.press("Aceptar");
  // The symptom stays ticked, its text is empty, and the hidden question's 1 has become 0.
  EXPECT_THAT(stored("OtroSintoma, DetalleOtroSintoma, DeterioroMayor15"), ElementsAre("1||0"));
}

}  // namespace
}  // namespace dialisis
