/*
 * Works through the nutrition records of centre 105: list order, entry of patient and
 * professional, the subjective assessments opened from the form, and edits that collide with
 * another station. The fixture stores the records first and then opens the list, so tests start at
 * that window. Many of them type a wrong number or leave a pick list without choosing, then check
 * that no record ends up under a mixed or missing identity.
 */
#include "clinical/nutrition.h"

#include "tests/clinical/fixture.h"

namespace dialisis {
namespace {

class Nutrition : public Clinic {
 protected:
  Nutrition() {
    otherStation.run(
        "INSERT INTO Profesionales (CodigoInterno, Nombre) VALUES (10501, 'LIC. ROMERO')");
    // The record of centre 7 must stay out of the list. CANO, C. differs on purpose from the
    // patient's present name, CANO, CARLA, which the test of the renamed patient needs.
    otherStation.run(
        "INSERT INTO Nutricional (Centro, CodMutual, CODPACIENTE, Letra, NOMBRE, FECHA,"
        " CodProfesional, Antecedente) VALUES"
        " (105, 27, 1001, '00', 'ACOSTA, ANA', '2024-03-01', 10501, 'Buen apetito'),"
        " (105, 27, 1003, '', 'CANO, C.', '2024-01-10', 0, ''),"
        " (7, 27, 1005, '', 'ESPINA, ELSA', '2024-02-01', 0, '')");
    user.open(VISTANUTRICIONAL);
  }

  std::string stored(const std::string& columns, int affiliate) {
    return otherStation.value("SELECT " + columns +
                              " FROM Nutricional WHERE CODPACIENTE = " + std::to_string(affiliate));
  }
};

TEST_F(Nutrition, ListsTheCentreByNameOrByDateKeepingTheRow) {
  EXPECT_THAT(user.rows(), ElementsAre(HasSubstr("0|01/03/2024|1001|ACOSTA"), HasSubstr("CANO")));
  // The other tab reverses the two rows, but the highlight must stay on ACOSTA's record and not on
  // its old position.
  user.showTab("Orden Fecha");
  EXPECT_THAT(user.rows(), ElementsAre(HasSubstr("CANO"), HasSubstr("ACOSTA")));
  EXPECT_THAT(user.currentRow(), HasSubstr("ACOSTA"));
}

TEST_F(Nutrition, NewRecordTakesItsPatientsIdentity) {
  // Professional 9 does not exist, so a pick list opens; choosing its entry gives 10501 and moves
  // on to the patient.
  user.press("Agregar").type("Profesional:", "9").press("Seleccionar");
  EXPECT_EQ(user.focused(), "Paciente:");
  user.type("Paciente:", "1002").type("Fecha:", "150324").type("Talla:", "172,5");
  user.type("BMI:", "24,6").type("Pliegues Cutáneos:", "1,2").type("CMB:", "25");
  user.choose("Estado Nutricional", "Regular").press("Aceptar");

  EXPECT_EQ(stored("Centro, CodMutual, CodProfesional", 1002), "105|2728|10501");
  // The new row is the highlighted one. Its first column is 2 for Regular, and the BMI typed as
  // 24,6 is listed rounded to 25, while the other measures keep two decimals.
  EXPECT_EQ(user.currentRow(), "2|15/03/2024|1002|BRAVO, BRUNO|172.50|25|1.20|25.00");
}

TEST_F(Nutrition, ALineStandsBetweenTheProfessionalAndThePatient) {
  const std::vector<std::string> outline = user.press("Agregar").outline();
  const auto professional = std::ranges::find(outline, "Entry Profesional:");
  const auto patient = std::ranges::find(outline, "Entry Paciente:");
  // The search below runs from the professional to the patient, so it needs them in this order.
  ASSERT_LT(professional, patient);
  EXPECT_NE(std::find(professional, patient, "Rule"), patient);
}

TEST_F(Nutrition, NumberOfNoPatientOfTheCentreIsNeverSaved) {
  // Patient 1005 exists but belongs to centre 7. Aceptar and the toolbar's move to the next record
  // must both lead back to the pick list instead of saving.
  user.press("Cambiar").type("Paciente:", "1005").press("Salir");
  EXPECT_EQ(user.focused(), "Paciente:");
  user.press("Aceptar").press("Salir").command(BARRA_SIGUIENTE).press("Salir");
  EXPECT_EQ(user.sees("Paciente:"), "1005");
  EXPECT_EQ(stored("NOMBRE", 1001), "ACOSTA, ANA");
}

TEST_F(Nutrition, CancelledPickListClearsThePatientButNotTheProfessional) {
  user.press("Cambiar").press("Buscar Profesional").press("Salir");
  user.press("Buscar Paciente").press("Salir");
  EXPECT_EQ(user.sees("Nombre Profesional"), "LIC. ROMERO");
  EXPECT_FALSE(user.shows("Nombre Paciente"));

  // With the patient cleared there is nobody to show assessments for, so the form asks for one and
  // returns to that entry.
  user.press("Valoración Subjetiva Global").dismiss("Indique el paciente");
  EXPECT_EQ(user.focused(), "Paciente:");
}

TEST_F(Nutrition, AssessmentsNeverShowUnderAnotherPatientsName) {
  otherStation.run(
      "INSERT INTO OtrosDiagAnaSeg (Centro, CodPaciente, FECHA) VALUES (105, 1001, '2024-02-02')");
  user.press("Cambiar").press("Valoración Subjetiva Global");
  EXPECT_EQ(user.sees("Paciente:"), "ACOSTA, ANA");
  EXPECT_THAT(user.rows(), ElementsAre("02/02/2024"));

  // After an unknown number the window must show a blank name; ACOSTA left over from before would
  // label it wrongly.
  user.press("Salir").type("Paciente:", "9999").press("Salir").press("Valoración Subjetiva Global");
  EXPECT_EQ(user.sees("Paciente:"), "");
}

TEST_F(Nutrition, AssessmentsAreNeverFiledUnderNoCentre) {
  // Saving ACOSTA's record first gives Ctrl+' something to bring back in the new one. Until then
  // the new record has no valid patient, and so no centre for an assessment.
  user.press("Cambiar").press("Aceptar").press("Agregar").type("Paciente:", "9999").press("Salir");
  user.press("Valoración Subjetiva Global").dismiss("Indique el paciente");

  user.key(KeyCode::CtrlApostrophe).press("Valoración Subjetiva Global");
  user.press("Agregar").press("Aceptar");
  EXPECT_EQ(otherStation.value("SELECT Centro, CodPaciente FROM OtrosDiagAnaSeg"), "105|1001");
}

TEST_F(Nutrition, RenamedPatientCountsAsAChange) {
  // Cancelling ACOSTA's unchanged record raises no question. CANO's asks although nothing was
  // typed, because opening the form replaced the stored name with the patient's current one.
  user.press("Cambiar").press("Cancelar").clickRow("CANO").press("Cambiar").press("Cancelar");
  user.answer("guardar los cambios", "Si");
  EXPECT_EQ(stored("NOMBRE", 1003), "CANO, CARLA");
}

TEST_F(Nutrition, CommentsChangedByAnotherStationAreShownNotOverwritten) {
  user.press("Cambiar").type("Comentarios:", "Come poco");
  otherStation.run("UPDATE Nutricional SET Antecedente = 'Internada' WHERE CODPACIENTE = 1001");
  user.press("Aceptar").dismiss("Registro no actualizado");
  EXPECT_EQ(user.sees("Comentarios:"), "Internada");

  // The form now holds the other station's text, so the user's addition is made to it and both
  // parts are saved.
  user.type("Comentarios:", "Internada\nCome poco").press("Aceptar");
  EXPECT_EQ(stored("Antecedente", 1001), "Internada\nCome poco");
}

}  // namespace
}  // namespace dialisis
