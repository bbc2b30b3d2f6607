/*
 * Drives the month list, the entry form and the printed report of one patient's dialysis data
 * through a scripted user, and checks the results on screen, in the database and in the text of
 * the PDF. The fixture stores its rows through a second station before a window opens, so the
 * tests begin from saved data. Tests that print repeatedly use a helper that closes the preview in
 * between. Expected months and ages rest on a present day of 15/03/2024.
 */
#include "clinical/dialysis_data.h"

#include "tests/clinical/fixture.h"
#include "tests/support/pdf/pdf.h"

namespace dialisis {
namespace {

class DialysisData : public Clinic {
 protected:
  DialysisData() {
    // Besides the February row of 27/1001/00/105, three January rows differ from it in one key
    // column apiece: letter, mutual and centre. A list that left one of these out of its filter
    // would show a 01/2024 row.
    otherStation.run(
        "INSERT INTO DatosDialisis (CodigoMutual, NroAfiliado, Letra, CodigoCentro, PERIODO,"
        " Hipotensiones, KTV) VALUES (27, 1001, '00', 105, '2024-02-01', 2, 1.45),"
        " (27, 1001, '01', 105, '2024-01-01', 1, 9), (2728, 1001, '00', 105, '2024-01-01', 1, 9),"
        " (27, 1001, '00', 7, '2024-01-01', 1, 9)");
    otherStation.run(
        "INSERT INTO PacSesiones (Codigo, CodigoMutual, NroAfiliado, Letra, CodigoCentro) VALUES"
        " (50, 27, 1001, '00', 105)");
    // Session 2 goes in before session 1, so the report has to sort them. The March row belongs to
    // a month without a DatosDialisis row, and code 51 gets no PacSesiones row here that links it
    // to the patient.
    otherStation.run(
        "INSERT INTO PacSesionesMov (Codigo, Periodo, Fecha, NroSesion, PesoInicio, PesoFinal,"
        " TAInicioMaxima, TAInicioMinima, TAFinalMaxima, TAFinalMinima, ChequeoFiltro,"
        " Observaciones) VALUES"
        " (50, '2024-02-01', '2024-02-05', 2, 71, 69, 135, 85, 110, 65, 0, ''),"
        " (50, '2024-02-01', '2024-02-02', 1, 72.5, 70.1, 140, 90, 120, 80, 1, 'Calambres'),"
        " (50, '2024-03-01', '2024-03-04', 1, 70, 68, 130, 80, 120, 70, 2, ''),"
        " (51, '2024-02-01', '2024-02-09', 1, 90, 88, 130, 80, 120, 70, 1, '')");
  }

  Operator& openList() {
    return user.open([] { BROWSEDATOSDIAL(27, 1001, "00", 105); });
  }
  Document printed(Date period) {
    user.open([=] { IMPINFDIALISIS(27, 1001, "00", 105, period); }).dismiss("pre-visualizar");
    // Held in an object of its own, since the preview is closed before the caller looks at the
    // pages.
    const Document document = user.previewed();
    user.closePreview();
    return document;
  }

  const Date february{1, 2, 2024};
};

TEST_F(DialysisData, ListsAndAddsTheMonthsOfJustThatPatient) {
  openList();
  EXPECT_EQ(user.sees("Paciente:"), "ACOSTA, ANA");
  user.press("Agregar");
  EXPECT_EQ(user.sees("Paciente:"), "ACOSTA, ANA");
  // No period is typed, yet the row lands in 03/2024. SI is stored as 1, and the decimal comma of
  // 10,8 becomes a point.
  user.choose("Hipotensiones:", "SI").type("Hb:", "10,8").press("Aceptar");
  EXPECT_THAT(user.rows(), ElementsAre("02/2024|27|1001|00|105", "03/2024|27|1001|00|105"));
  EXPECT_EQ(
      otherStation.value(
          "SELECT Hipotensiones, Hemoglobina FROM DatosDialisis WHERE PERIODO = '2024-03-01'"),
      "1|10.8");

  // The second new row gets the same month and hits the unique key. The form stays open after
  // that, so it has to be cancelled and its changes refused.
  user.press("Agregar").press("Aceptar").dismiss("DAT:KeyUnica");
  user.press("Cancelar").answer("¿Desea guardar los cambios", "No");
  EXPECT_EQ(user.rows().size(), 2u);
}

TEST_F(DialysisData, ReportHasThePatientAndTheSessionsOfTheHighlightedMonth) {
  otherStation.run("INSERT INTO Conductores (Codigo, Nombre) VALUES (3, 'Asociación del Sur')");
  otherStation.run("INSERT INTO Etiologias (Codigo, Etiologia) VALUES (6, 'Poliquistosis')");
  // The two answers are coded in opposite ways: Diabetes 2 prints SI, while Hipotensiones 2 prints
  // NO.
  otherStation.run("UPDATE Pacientes SET CodigoEtiologia = 6, Diabetes = 2");
  openList().press("Imprimir Informe").dismiss("pre-visualizar");

  const std::string text = pdfText(user.previewed());
  for (const char* expected : {"Asociación del Sur\nCentro: 105 Centro Renal del Sur",
                               "Periodo: 02/2024", "Paciente: ACOSTA, ANA Afiliado Nro.: 1001",
                               "Etiología: Poliquistosis Diabetes: SI Hipotensiones: NO",
                               "KT/V: 1.45", "Firma Paciente"}) {
    EXPECT_THAT(text, HasSubstr(expected));
  }
  // A filter check of 1 prints APROBADO and 0 prints nothing. Matching the very end of the text
  // also shows that no row of March or of code 51 follows.
  EXPECT_THAT(text, testing::EndsWith(
                        "\n1 02/02/2024 72.50 70.10 140.00 90.00 120.00 80.00 APROBADO Calambres\n"
                        "2 05/02/2024 71.00 69.00 135.00 85.00 110.00 65.00\n\f"));
}

TEST_F(DialysisData, ReportOfAMonthWithoutDataHasItsSessionsAlone) {
  // The single matcher demands exactly one page, and the text ends at the session row, so no
  // evolution or signature comes after it.
  EXPECT_THAT(
      pageTexts(printed(Date(1, 3, 2024))),
      ElementsAre(testing::EndsWith(
          "Periodo: 03/2024\n1 04/03/2024 70.00 68.00 130.00 80.00 120.00 70.00 DESCARTE\n")));
}

TEST_F(DialysisData, ReportIsNotPrintedWithASessionValueThatReadingWouldChange) {
  otherStation.run("UPDATE PacSesionesMov SET PesoFinal = 'setenta' WHERE NroSesion = 2");
  // With the preview declined, a report would turn up among the printer's jobs, hence the check
  // that there are none.
  user.open([] { IMPINFDIALISIS(27, 1001, "00", 105, Date(1, 2, 2024)); })
      .answer("pre-visualizar", "No");
  user.dismiss(
      "No se pudo leer el archivo PacSesionesMov|Registro 2, campo PesoFinal: no es un "
      "número");
  EXPECT_TRUE(user.finished());
  EXPECT_THAT(user.printer.jobs, IsEmpty());
}

TEST_F(DialysisData, AgeIsTodaysInDaysMonthsOrYears) {
  // Born on 16/02/2024, the patient is 13 + 15 = 28 days old on 15/03/2024, as that February has
  // 29 days; born one day earlier, one month. The same one-day step parts 11 months from 1 year.
  // An empty birth date leaves nothing after the label.
  const std::pair<std::string, std::string> ages[] = {
      {"2024-02-16", " 28 Días"}, {"2024-02-15", " 1 Meses"}, {"2023-03-16", " 11 Meses"},
      {"2023-03-15", " 1 Años"},  {"1950-03-16", " 73 Años"}, {"", ""}};
  for (const auto& [birth, age] : ages) {
    otherStation.run("UPDATE Pacientes SET FechaNacimiento = '" + birth + "'");
    EXPECT_THAT(pageTexts(printed(february)), ElementsAre(HasSubstr("Edad:" + age + "\n")));
  }
}

TEST_F(DialysisData, LongestEvolutionIsPrintedWholeAndNeverPartedFromItsSignature) {
  std::string words;
  // A thousand distinct words of four digits and a blank make 5000 characters, and a lost word can
  // be told by its number.
  for (int word = 1000; word < 2000; ++word) words += std::to_string(word) + " ";
  otherStation.run("UPDATE DatosDialisis SET EvolucionMensual = '" + words + "'");
  // Each further session pushes the evolution down, until the table itself takes two pages.
  Document document;
  // February already has two sessions, so the count starts at 3. Printing after each insertion
  // tries 29 different positions of the evolution.
  for (int session = 3; session <= 31; ++session) {
    otherStation.run("INSERT INTO PacSesionesMov (Codigo, Periodo) VALUES (50, '2024-02-01')");
    document = printed(february);
    EXPECT_THAT(pageTexts(document).back(), testing::EndsWith("1999\nFirma Director Médico\n"));
  }
  EXPECT_THAT(pageTexts(document).at(1), HasSubstr("Firma Paciente"));
  const std::string text = pdfText(document);
  for (int word = 1000; word < 2000; ++word) EXPECT_THAT(text, HasSubstr(std::to_string(word)));
}

}  // namespace
}  // namespace dialisis
