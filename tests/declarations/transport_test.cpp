/*
 * Checks the window that prints transport declarations and the list where its patients are marked.
 * A mark is a nonzero OTRONUM3 in Pacientes, so the tests read and set marks through otherStation,
 * apart from the windows. Both windows clear the marks as they open, so a test that needs its own
 * sets them after that. The last test calls IMPDECJURPACPROFE directly for one patient and uses no
 * marks.
 */
#include "declarations/transport.h"

#include "declarations/locals.h"
#include "platform/dictionary/patients.h"
#include "platform/system/faults.h"
#include "tests/declarations/fixture.h"
#include "tests/support/pdf/pdf.h"

namespace dialisis {
namespace {

using testing::AllOf;
using testing::Not;
using testing::StartsWith;

constexpr char kNobodyMarked[] = "Por favor seleccione el o los pacientes que desea reportear";
constexpr char kCannotMark[] = "Error al grabar la marca";

class Transport : public Centre {
 protected:
  std::vector<std::string> marked() {
    // ORDER BY 1 sorts by number, which the ElementsAre comparisons depend on.
    return otherStation.rows("SELECT NroAfiliado FROM Pacientes WHERE OTRONUM3 <> 0 ORDER BY 1");
  }
  // The list needs an insurer, so Cobertura: is typed first; without it the button only asks for
  // one. The list is still open on return.
  Operator& openPatients() {
    return user.open(WINTRASPTESPFIS).type("Cobertura:", "27").press("Paciente/s a incluir");
  }
};

TEST_F(Transport, EitherWindowStartsWithoutMarks) {
  // Marks such as an earlier session could leave. Printing right after opening has to find none.
  otherStation.run("UPDATE Pacientes SET OTRONUM3 = 1");
  user.open(WINTRASPTESPFIS).press("Imprimir").dismiss(kNobodyMarked);
  user.press("Paciente/s a incluir").dismiss("Especifique cobertura ...");
  EXPECT_EQ(user.focused(), "Cobertura:");
  EXPECT_THAT(marked(), IsEmpty());

  // Marked again with the first window already open, so this time it is the list that has to clear
  // them.
  otherStation.run("UPDATE Pacientes SET OTRONUM3 = 1");
  user.type("Cobertura:", "27").press("Paciente/s a incluir");
  EXPECT_THAT(marked(), IsEmpty());
  // Both ticks start on, and ACOSTA is the one patient who passes them.
  EXPECT_THAT(user.rows(), ElementsAre("|27|1001|ACOSTA, ANA|Otro|A-1|DE ALTA|1|105|00"));
  EXPECT_EQ(user.list().columns.back().align, Align::Right);
  std::vector<int> widths;
  for (const ColumnView& column : user.list().columns) widths.push_back(column.units);
  EXPECT_THAT(widths, ElementsAre(12, 36, 60, 139, 44, 82, 147, 4, 20, 12));
  EXPECT_EQ(user.list().columns[1].headingPlace.value_or(HeadingPlace{}).align, Align::Right);
  EXPECT_FALSE(user.canUse("Cobertura:"));
}

TEST_F(Transport, MarkingFollowsTheTicksAndUnmarkingDoesNot) {
  openPatients().press("Marcar Todos");
  EXPECT_THAT(marked(), ElementsAre("1001"));
  user.tick("Solo de Alta", false).tick("Solo Autorizados", false).press("Marcar Todos");
  EXPECT_THAT(marked(), ElementsAre("1001", "1003", "1004"));
  // A double click toggles a single row: CANO, just marked with the others, loses its mark and the
  // rows around it keep theirs.
  user.clickRow("CANO", KeyCode::DoubleClick);
  EXPECT_THAT(user.rows(), ElementsAre(StartsWith("*|"), StartsWith("|"), StartsWith("*|")));

  // These two patients are not in this list, so their marks have to survive. 1001 and 1004 lose
  // theirs although Solo Autorizados is on again.
  otherStation.run("UPDATE Pacientes SET OTRONUM3 = 1 WHERE NroAfiliado IN (1002, 1005)");
  user.tick("Solo Autorizados").press("Desmarcar Todos");
  EXPECT_THAT(marked(), ElementsAre("1002", "1005"));
}

// A blank is a letter of the names that the locator finds, so only Enter marks.
TEST_F(Transport, EnterTogglesTheRowThatTheLocatorFound) {
  openPatients().tick("Solo de Alta", false).tick("Solo Autorizados", false);
  // The bar starts on ACOSTA, so reaching CANO is the locator's work.
  user.clickRow("ACOSTA").keys("CANO, C").key(KeyCode::Enter);
  EXPECT_THAT(marked(), ElementsAre("1003"));
  EXPECT_THAT(user.currentRow(), StartsWith("*|27|1003|CANO, CARLA|"));
  EXPECT_EQ(user.focused(), user.list().name);
  user.key(KeyCode::Enter);
  EXPECT_THAT(marked(), IsEmpty());
}

TEST_F(Transport, PrintsTheCentresMarkedPatientsInNameOrder) {
  user.open(WINTRASPTESPFIS);
  // Set after opening, which clears marks. 1005 is marked too but gets no page.
  otherStation.run("UPDATE Pacientes SET OTRONUM3 = 1 WHERE NroAfiliado IN (1001, 1002, 1005)");
  // With this name the order by name, BRAVO and then ZÁRATE, is the reverse of the order by
  // number, 1001 and then 1002.
  otherStation.run("UPDATE Pacientes SET NOMBRE = 'ZÁRATE, ANA' WHERE NroAfiliado = 1001");
  user.printer.savesPdf = true;
  user.tick("Imprimir con Vista Previa", false).press("Imprimir");
  user.dismiss("Se guardaron 2 reportes");
  EXPECT_THAT(user.printer.pages(),
              ElementsAre(AllOf(StartsWith("INCLUIR SALUD\n"), HasSubstr("BRAVO")),
                          AllOf(StartsWith("PAMI\n"), HasSubstr("ZÁRATE"))));

  user.tick("Imprimir con Vista Previa").press("Imprimir");
  // The marks go while the first preview is on show, and the second report still comes: the
  // patients are settled before the first one is shown.
  otherStation.run("UPDATE Pacientes SET OTRONUM3 = 0");
  user.closePreview();
  EXPECT_THAT(user.previewedPages(), ElementsAre(HasSubstr("ZÁRATE")));
  user.closePreview();
}

TEST_F(Transport, MarksThatCannotBeWrittenAreReportedAndNoneIsLeft) {
  openPatients().tick("Solo de Alta", false);
  failDiskWrite(1);
  user.clickRow("CANO", KeyCode::DoubleClick).dismiss(kCannotMark);
  otherStation.run(
      "CREATE TRIGGER Refuse BEFORE UPDATE ON Pacientes WHEN old.NroAfiliado = 1003"
      " BEGIN SELECT RAISE(ABORT, 'refused'); END");
  user.press("Marcar Todos").dismiss(kCannotMark);
  EXPECT_THAT(marked(), IsEmpty());

  user.press("Salir");
  // With the file locked, the list and then the main window fail to clear the marks as they open.
  // Each has its own message, and the main window closes after it.
  otherStation.lock(Pacientes);
  user.press("Paciente/s a incluir").dismiss("Error al loguear Tabla Pacientes ... ABORTANDO");
  user.press("Salir").open(WINTRASPTESPFIS).dismiss("Error al loguear Tabla ... Abortando");
  EXPECT_TRUE(user.finished());
}

TEST_F(Transport, DeclarationStatesWhatIsKnownOfThatOnePatient) {
  otherStation.run(
      "UPDATE Pacientes SET DNI = '12345678', Domicilio = 'Alsina 95', Localidad = 'Bahía Blanca',"
      " CodProvincia = 2 WHERE NroAfiliado = 1001");
  // Each of these shares the number 1001 and differs in one other part of the key: insurer, letter
  // or centre. OTRA in the text would mean that the wrong record was read.
  otherStation.run(
      "INSERT INTO Pacientes (NOMBRE, CodigoMutual, NroAfiliado, Letra, CodigoCentro) VALUES"
      " ('OTRA', 2728, 1001, '00', 105), ('OTRA', 27, 1001, '01', 105), ('OTRA', 27, 1001, '00', 7)");
  otherStation.run("INSERT INTO Provincias (CodProvincia, Provincia) VALUES (2, 'Buenos Aires')");
  otherStation.run(
      "INSERT INTO PacModul (CodigoMutual, NroAfiliado, Letra, CodigoCentro, Kilometros)"
      " VALUES (27, 1001, '00', 105, 12.5)");
  // No window is open here to set it. It sends the report to the preview, where its text can be
  // read.
  LocVistaPrevia = true;
  user.open([] { IMPDECJURPACPROFE(1001, "00", 27); });
  std::string text = pdfText(user.previewed());
  // Line breaks come from the layout, so they become blanks and the wording is compared as one run
  // of text.
  std::ranges::replace(text, '\n', ' ');
  EXPECT_EQ(
      text,
      "PAMI Declaración Jurada de Traslados Impreso: 15/03/2024 ACOSTA, ANA DNI NRO: 12345678 "
      "EN MI CARACTER DE PACIENTE EN TRATAMIENTO DE DIÁLISIS CRÓNICA EN EL CENTRO Centro Renal "
      "del Sur, MANIFIESTO QUE ACEPTO EL SERVICIO DE TRASLADO QUE BRINDA EL ESTABLECIMIENTO, A "
      "CUYO EFECTO DECLARO BAJO JURAMENTO QUE MI DOMICILIO ES Alsina 95 DE LA LOCALIDAD DE "
      "Bahía Blanca PROVINCIA DE Buenos Aires Y QUE LA DISTANCIA DEL CENTRO DE DIÁLISIS A MI "
      "DOMICILIO ES DE 12.50 KMS. ASIMISMO, ME OBLIGO A COMUNICAR DENTRO DE LAS 48 HRS. "
      "CUALQUIER CAMBIO QUE SE PRODUZCA EN EL LUGAR DE RESIDENCIA. Firma del Paciente Firma y "
      "Sello Director Médico Centro \f");

  // Printed right after 1001, whose 12.50 kilometres and province must not carry over to this
  // patient.
  user.closePreview().open([] { IMPDECJURPACPROFE(1002, "", 2728); });
  EXPECT_THAT(user.previewedPages(),
              ElementsAre(AllOf(HasSubstr("0.00"), Not(HasSubstr("Buenos")))));
  user.closePreview();
}

}  // namespace
}  // namespace dialisis
