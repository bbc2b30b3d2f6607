/*
 * Drives the form of one patient's monthly results through its fields, buttons and toolbar, and
 * checks what reaches PROVLAB. A new record begins in the list with startRecord, gets its required
 * fields from fillRequired and is read back with stored, which looks at March 2024 alone. A change
 * instead starts from a record that addResults put there, with `acceptable` where it has to pass
 * the checks on saving. Outside changes and reads go through the other station, so they work on
 * committed data.
 */
#include "tests/incentive/form_fixture.h"

namespace dialisis {
namespace {

using testing::Contains;
using testing::Not;

TEST_F(ResultsForm, EnterAloneLeadsThroughEveryFieldAndSavesTheRecord) {
  user.open(BROWSEINC).press("Agregar");
  // Steps back to the first field, so that the walk below starts from the top.
  EXPECT_EQ(user.key(KeyCode::BackTab).focused(), "Periodo:");
  // The order is that of the focus: each text goes into whichever field has it, so an entry out of
  // place would end in its neighbour's column. KTV gets 9 to show that the computed 1.2805
  // replaces it.
  const std::pair<std::string, std::string> typed[] = {
      {"Periodo", "032024"},
      {"FECHA", "120324"},
      {"NROAFILIADO", "1002"},
      {"Hematocrito", "33.5"},
      {"Hemoglobina", "11.2"},
      {"Calcemia", "9.1"},
      {"Fosfatemia", "4.8"},
      {"PesoSeco", "67.5"},
      {"Talla", "171"},
      {"UreaPre", "150"},
      {"UreaPost", "50"},
      {"TiempoDialisis", "4"},
      {"PesoPre", "70"},
      {"PesoPost", "68"},
      {"KTV", "9"},
      {"Ferritina", "1500.5"},
      {"FechaFerritina", "010124"},
      {"Parathormona", "320"},
      {"FechaParathormona", "020124"},
      {"Albumina", "3.9"},
      {"FechaAlbumina", "030124"},
      {"Colesterol", "180"},
      {"FechaColesterol", "040124"},
      {"Ferremia", "61"},
      {"FechaFerremia", "050124"},
      {"UreaPlasmatica", "110"},
      {"FechaUreaPlasmatica", "060124"},
      {"UreaLiqDrenado", "82"},
      {"FechaUreaLiqDrenado", "070124"},
      {"VolumenDrenado", "9250"},
      {"FechaVolumenDrenado", "080124"},
      {"UreaUrinaria", "301"},
      {"FechaUreaUrinaria", "090124"},
      {"VolumenUrinario", "250"},
      {"FechaVolumenUrinario", "100124"},
      {"Hbsag", "-"},
      {"FechaHbsag", "110124"},
      {"AntiHbsag", "4.7"},
      {"FechaAntiHbsag", "120124"},
      {"AntiVHC", ""},
      {"FechaAntiVHC", "130124"},
      {"AntiHIV", "-"},
      {"FechaAntiHIV", "140124"},
      {"NroProtocolo", "77"},
      {"Kalemia", "5.3"},
      {"Sodio", "138"},
      {"Creatinina", "9.5"},
      {"Bioquimico", "1051"},
      {"ListaEspera", kInscriptionBegun},
      {"TipoAccesoVascular", "ACCESO PERITONEAL"},
      {"FechaAccesoVascular", "150124"},
  };
  std::string columns;
  for (const auto& [column, text] : typed) {
    const bool isOption = column == "TipoAccesoVascular" || column == "ListaEspera";
    (isOption ? user.choose(user.focused(), text) : user.edit(user.focused(), text))
        .key(KeyCode::Enter);
    columns += (column == "KTV" ? "round(KTV, 4)" : column) + ", ";
  }
  // The last field has passed the focus to the button that saves, so one more Enter completes the
  // record.
  user.key(KeyCode::Enter);

  EXPECT_EQ(stored(columns + "CodigoCentro, CodigoMutual, Letra, NOMBREPAC"),
            "2024-03-01|2024-03-12|1002|33.5|11.2|9.1|4.8|67.5|171|150|50|4|70|68|1.2805|"
            "1500.5|2024-01-01|320|2024-01-02|3.9|2024-01-03|180|2024-01-04|61|2024-01-05|"
            "110|2024-01-06|82|2024-01-07|9250|2024-01-08|301|2024-01-09|250|2024-01-10|"
            "-|2024-01-11|4.7|2024-01-12||2024-01-13|-|2024-01-14|"
            "77|5.3|138|9.5|1051|7|5|2024-01-15|105|27||BENÍTEZ, Bruno");
  EXPECT_THAT(user.currentRow(), HasSubstr("BENÍTEZ"));

  EXPECT_EQ(user.press("Agregar").sees("Periodo:"), "03/2024");
  EXPECT_EQ(user.focused(), "Afiliado:");
}

TEST_F(ResultsForm, AChangeKeepsItsPatientAndMonthAndComputesKtvOnlyWhenTicked) {
  // 1.5 is not what the formula gives for these values, so a Kt/V computed without the tick would
  // show.
  addResults(
      1001, "2024-03",
      acceptable +
          ", UreaPre = 150, UreaPost = 60, TiempoDialisis = 4, PesoPre = 70, PesoPost = 68, KTV = 1.5, Bioquimico = 1051");
  user.open(BROWSEINC).press("Cambiar");
  for (const char* fixed : {"Periodo:", "Fecha del Informe:", "Afiliado:", "Buscar Afiliado"}) {
    EXPECT_FALSE(user.canUse(fixed)) << fixed;
  }
  EXPECT_EQ(user.sees("Nombre Afiliado"), "ACUÑA, Ana");
  EXPECT_EQ(user.sees("Nombre Bioquimico"), "Dra. Quiroga");
  user.type("Urea Post Diálisis:", "50").press("Aceptar");
  EXPECT_EQ(stored("UreaPost, KTV"), "50|1.5");

  // The tick computes nothing by itself; the next edit of one of the inputs does. An empty time
  // makes the result 0, and 150, 50, 4, 70 and 68 give 1.28.
  EXPECT_EQ(user.press("Cambiar").tick("Cálculo Automático KT/V").sees("KT/V:"), "1.50");
  EXPECT_EQ(user.type("Tiempo Dialisis:", "").sees("KT/V:"), "0.00");
  EXPECT_EQ(user.type("Tiempo Dialisis:", "4").sees("KT/V:"), "1.28");
}

TEST_F(ResultsForm, ANameInTheCodePageOfOlderProgramsShowsAsLettersAndIsKeptUntilChanged) {
  const std::string oldName = "CAST(X'4D55D14F5A2C20457661' AS TEXT)";
  otherStation.run("UPDATE Pacientes SET NOMBRE = " + oldName + " WHERE NroAfiliado = 1001");
  addResults(1001, "2024-03", acceptable + ", Hemoglobina = 11, NOMBREPAC = " + oldName);
  // hex() compares the stored bytes, so a name rewritten in UTF-8 would differ even though it
  // reads the same on screen.
  const auto storedName = [&] { return stored("hex(NOMBREPAC)"); };
  const std::string before = storedName();

  user.open(BROWSEINC);
  EXPECT_THAT(user.rows(), ElementsAre(HasSubstr("|1001|MUÑOZ, Eva")));
  EXPECT_EQ(user.press("Cambiar").sees("Nombre Afiliado"), "MUÑOZ, Eva");
  user.press("Aceptar");
  EXPECT_EQ(user.message(), "");
  EXPECT_EQ(user.title(), "DIÁLISIS - Integración de datos");

  // Only what the user changed is written, and the list's watch sees no other station in it.
  user.press("Cambiar").type("Hemoglobina:", "12").press("Aceptar");
  EXPECT_EQ(user.message(), "");
  EXPECT_EQ(stored("Hemoglobina"), "12");
  EXPECT_EQ(storedName(), before);
}

TEST_F(ResultsForm, ANumberOfAnotherInsurerOrCentreOpensThePicker) {
  // The look-up buttons show their icon alone; their words are their names.
  EXPECT_FALSE(startRecord().seesText("Buscar"));
  // 2001 belongs to another insurer, so the number is not accepted and the picker opens with the
  // three patients who can be chosen.
  user.type("Afiliado:", "2001");
  EXPECT_THAT(user.rows(),
              ElementsAre(HasSubstr("ACUÑA"), HasSubstr("BENÍTEZ"), HasSubstr("CASTRO")));
  EXPECT_EQ(user.tick("Solo de Alta", false).tick("Solo Autorizados", false).rows().size(), 5u);
  EXPECT_EQ(user.press("Salir").focused(), "Afiliado:");
  user.press("Importar Datos Tri/Semestrales").dismiss("Ingrese Paciente..");

  // 3001 belongs to another centre. The letters move the picker to CASTRO, and Enter takes 1003
  // over into the form.
  user.type("Afiliado:", "3001").keys("cas").key(KeyCode::Enter);
  EXPECT_EQ(user.sees("Afiliado:"), "1003");
  // Leaving the picker without a choice clears even a number that was valid before.
  user.press("Buscar Afiliado").press("Salir");
  EXPECT_EQ(user.sees("Afiliado:"), "");
  EXPECT_FALSE(user.shows("Nombre Afiliado"));
  EXPECT_EQ(user.focused(), "Afiliado:");
}

TEST_F(ResultsForm, APatientWithALetterIsPickedOnceAndStoredWithout) {
  otherStation.run("UPDATE Pacientes SET Letra = 'B' WHERE NroAfiliado = 1002");
  startRecord().press("Buscar Afiliado").keys("ben").press("Seleccionar");
  fillRequired().press("Aceptar");
  EXPECT_EQ(stored("NROAFILIADO, Letra, NOMBREPAC"), "1002||BENÍTEZ, Bruno");
  // A change looks its patient up as the record keeps it, without the letter.
  EXPECT_FALSE(user.press("Cambiar").shows("Nombre Afiliado"));
}

TEST_F(ResultsForm, APatientWhoIsGoneShowsNoNameAndIsAskedForAgainOnSaving) {
  addResults(1001, "2024-03", acceptable);
  otherStation.run("DELETE FROM Pacientes WHERE NroAfiliado = 1001");
  user.open(BROWSEINC).press("Cambiar");
  EXPECT_EQ(user.sees("Afiliado:"), "1001");
  EXPECT_FALSE(user.shows("Nombre Afiliado"));
  // The number of a change cannot be edited, so it is not looked up again either.
  user.type("Calcemia:", "9.5").press("Aceptar");
  EXPECT_EQ(stored("NROAFILIADO, NOMBREPAC, Calcemia"), "1001|ACUÑA, Ana|9.5");

  // A new record whose patient goes while its form is open.
  user.press("Salir");
  startRecord("1002");
  // The patient was there when the number was typed, so it is the look-up on saving that misses
  // the row and opens the picker.
  otherStation.run("DELETE FROM Pacientes WHERE NroAfiliado = 1002");
  fillRequired().press("Aceptar");
  EXPECT_EQ(user.title(), "Pacientes");
  EXPECT_EQ(user.press("Salir").focused(), "Afiliado:");
  EXPECT_EQ(stored("count(*)"), "1");
}

TEST_F(ResultsForm, ASecondRecordOfTheMonthIsRefused) {
  // This record is dated 2024-03-10 and the form 2024-03-12, so the date read at the end tells
  // which of the two is in the table.
  addResults(1001, "2024-03");
  startRecord();
  EXPECT_EQ(fillRequired().press("Aceptar").dismiss("PAM5:KeyUnica").focused(),
            "Fecha del Informe:");
  EXPECT_EQ(stored("FECHA"), "2024-03-10");
}

TEST_F(ResultsForm, TheWaitingListHasAGroupOfItsOwnAndTheDatedResultsNoHeading) {
  const std::vector<std::string> outline = startRecord().outline();
  const auto group = std::ranges::find(outline, "Group LISTA DE ESPERA");
  ASSERT_NE(group, outline.end());
  EXPECT_EQ(*std::next(group), "Options LISTA DE ESPERA:");
  EXPECT_THAT(outline, Not(Contains(HasSubstr("Trimestrales"))));
}

TEST_F(ResultsForm, TheToolbarSavesOnlyWhatAceptarWouldAndAsItWould) {
  // A February date under a March period and a haemoglobin above 20 stand together with empty
  // required fields. The checks report one at a time, so each step below mends the last complaint
  // and meets the next.
  startRecord().type("Fecha del Informe:", "12/02/2024").type("Hemoglobina:", "99");
  user.command(BARRA_AGREGAR).dismiss("no corresponde con el periodo");
  user.type("Fecha del Informe:", "12/03/2024").command(BARRA_SIGUIENTE);
  EXPECT_EQ(user.dismiss("fecha de autorización del Acceso Vascular").focused(), kAccessDate);
  user.type(kAccessDate, "02/05/2023").choose("Tipo Acceso Vascular:", "FAV NATIVA");
  user.command(BARRA_AGREGAR).dismiss("AntiHbsag(Hepatitis B) debe ser - ó +");
  fillRequired().command(BARRA_AGREGAR);
  EXPECT_EQ(user.dismiss("hemoglobina es 20").focused(), "Hemoglobina:");
  // None of the four refusals has stored anything.
  EXPECT_EQ(stored("count(*)"), "0");

  // Kt/V is computed again and a new positive is counted, as on "Aceptar".
  user.type("Hemoglobina:", "11")
      .type("Urea Pre-Diálisis:", "150")
      .type("Urea Post Diálisis:", "50");
  user.type("Tiempo Dialisis:", "4").type("Peso Pre Diálisis:", "70");
  user.type("Peso Post Diálisis:", "68").type("KT/V:", "9").type("Hep. B(Hbsag):", "+");
  user.command(BARRA_AGREGAR);
  closeAlert("Hbsag").dismiss("Ud. desea:");
  EXPECT_EQ(stored("Hemoglobina, round(KTV, 2), Hbsag"), "11|1.28|+");
  EXPECT_EQ(otherStation.value("SELECT HbsagAgregados FROM ControlPos55"), "1");
  // After BARRA_AGREGAR the form stays open on a new, empty record instead of returning to the
  // list.
  EXPECT_EQ(user.title(), "Agregando Registro");
  EXPECT_EQ(user.sees("Afiliado:"), "");

  // A change is refused where it stands, and the list does not move.
  user.press("Cancelar").answer("desea cancelar", "Si").press("Cambiar");
  user.type("Hemoglobina:", "99").command(BARRA_SIGUIENTE);
  user.dismiss("hemoglobina es 20");
  EXPECT_EQ(user.title() + " " + user.sees("Afiliado:"), "Modificando Registro 1001");
  EXPECT_EQ(stored("Hemoglobina"), "11");
}

TEST_F(ResultsForm, TheToolbarLeavesAnUnchangedRecordWithoutCheckingWhatAnImportStored) {
  // The semicolon import stores values beyond the form's maxima.
  addResults(1001, "2024-03", acceptable + ", Hemoglobina = 90, Calcemia = 9");
  addResults(1002, "2024-03", acceptable + ", Hemoglobina = 11");
  // Whole rows are compared, so a save that altered any column on passing would show.
  const std::vector<std::string> before = otherStation.rows("SELECT * FROM PROVLAB");
  user.open(BROWSEINC).press("Cambiar");
  ASSERT_EQ(user.sees("Afiliado:"), "1001");
  // Haemoglobin 90 is over the limit of 20, so this step succeeds only because a record without
  // edits is not checked.
  user.command(BARRA_SIGUIENTE);
  EXPECT_EQ(user.title() + " " + user.sees("Afiliado:"), "Modificando Registro 1002");
  EXPECT_EQ(user.command(BARRA_ANTERIOR).sees("Afiliado:"), "1001");
  EXPECT_EQ(otherStation.rows("SELECT * FROM PROVLAB"), before);

  // Once changed, it is checked as "Aceptar" checks it, and stays.
  user.type("Calcemia:", "9.5").command(BARRA_SIGUIENTE);
  EXPECT_EQ(user.dismiss("hemoglobina es 20").focused(), "Hemoglobina:");
  EXPECT_EQ(user.title() + " " + user.sees("Afiliado:"), "Modificando Registro 1001");
  EXPECT_EQ(otherStation.rows("SELECT * FROM PROVLAB"), before);
}

TEST_F(ResultsForm, ImportBringsOnlyThePeriodicResultsOfTheMonthBefore) {
  // From January the month before lies in another year. The 11, 150 and 5 belong to results that
  // must not be carried over.
  addResults(
      1001, "2023-12",
      acceptable +
          ", Hemoglobina = 11, UreaPre = 150, Kalemia = 5, PesoSeco = 70, Ferritina = 500, FechaFerritina = '2023-11-20', OtraSerologia = '+'");
  addResults(1002, "2023-12", "Ferritina = 900");
  // startRecord left 12/03/2024 as the report date, which does not fall in the new period.
  startRecord().type("Periodo:", "01/2024").press("Importar Datos Tri/Semestrales");
  user.dismiss("La fecha del informe no corresponde").type("Fecha del Informe:", "09/01/2024");
  user.press("Importar Datos Tri/Semestrales").answer("periodo: 12/2023|", "NO");
  EXPECT_EQ(user.sees("Ferritina:"), "0.00");

  // Typed before the import, 12 has to survive it although December has 11.
  user.type("Hemoglobina:", "12").press("Importar Datos Tri/Semestrales").answer("12/2023", "SI");
  EXPECT_FALSE(user.canUse("Afiliado:"));
  EXPECT_EQ(user.focused(), "Hematocrito:");
  // Nothing required was typed: the serologies, the access and the waiting list came with the
  // import.
  user.press("Aceptar");
  EXPECT_EQ(
      otherStation.value(
          "SELECT FECHA, Hemoglobina, UreaPre, Kalemia, PesoSeco, Ferritina, FechaFerritina, OtraSerologia FROM PROVLAB WHERE Periodo = '2024-01-01'"),
      "2024-01-09|12|0|0|70|500|2023-11-20|+");
}

TEST_F(ResultsForm, ImportTakesNoValueThatReadingWouldChange) {
  // Kalemia is not carried over, and does not stop the import.
  addResults(1001, "2023-12", "Ferritina = 'mucha', PesoSeco = 70, Kalemia = 'alta'");
  startRecord().type("Periodo:", "01/2024").type("Fecha del Informe:", "09/01/2024");
  user.press("Importar Datos Tri/Semestrales").answer("12/2023", "SI");
  user.dismiss("No se pudo leer el archivo PROVLAB|Registro 1, campo Ferritina: no es un número");
  // The dry weight was readable, but one bad value keeps the whole import out, and the identity
  // stays open to editing.
  EXPECT_EQ(user.sees("Peso Seco:"), "0.00");
  EXPECT_TRUE(user.canUse("Afiliado:"));

  otherStation.run("UPDATE PROVLAB SET Ferritina = 500");
  user.press("Importar Datos Tri/Semestrales").answer("12/2023", "SI");
  EXPECT_EQ(user.sees("Peso Seco:"), "70.00");
}

TEST_F(ResultsForm, ImportThatFindsNothingStillLocksTheIdentity) {
  // A January record is two months before the form's March, and the import looks at February
  // alone.
  addResults(1001, "2024-01", "Ferritina = 500");
  startRecord().press("Importar Datos Tri/Semestrales").answer("02/2024", "SI");
  user.dismiss("NO SE HALLÓ REGISTRO ALGUNO");
  // The question was answered with SI, and that is enough to lock the identity, even with no
  // values brought.
  EXPECT_FALSE(user.canUse("Periodo:"));
  EXPECT_EQ(user.sees("Ferritina:"), "0.00");
}

}  // namespace
}  // namespace dialisis
