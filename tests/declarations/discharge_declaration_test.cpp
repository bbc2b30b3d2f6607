/*
 * Follows the monthly declaration of discharges from the list through the form to the printed
 * page. A month holds either records that name patients or one that states there were none, and
 * many of the checks are about keeping the two apart: the form asks before storing the second
 * kind, and printing asks before deleting one that named patients contradict. declare() writes
 * records from another station and stored() reads them back, so results are compared with the
 * table itself as well as with the screen.
 */
#include "declarations/discharge_declaration.h"

#include "platform/dictionary/discharges.h"
#include "platform/system/faults.h"
#include "tests/declarations/fixture.h"
#include "tests/support/pdf/pdf.h"

namespace dialisis {
namespace {

using testing::SizeIs;

constexpr char kPreviewQuestion[] = "VISTA PREVIA|Desea efectura una Vista Previa del Reporte ?";
constexpr char kContradiction[] = "ATENCIÓN !!|Un registro determina que NO EXISTEN BAJAS";
constexpr char kDateOutside[] = "La fecha de baja NO está enmarcada";

// Patient number 0 and reason 0 mark the statement that nobody left in the month.
constexpr char kNone[] = "('2024-02-01', '', 105, 0, 0, '', 0, 'SIN BAJAS DURANTE EL PERIODO')";
constexpr char kCano[] =
    "('2024-02-01', '2024-02-20', 105, 27, 1003, 'CANO, CARLA', 8, 'Trasplante')";
// This record has no date either, but it names a patient, so a clean-up that went by the empty
// date would wrongly delete it.
constexpr char kUndated[] = "('2024-02-01', '', 105, 99, 1002, 'BRAVO, BRUNO', 1, 'Fallecimiento')";
constexpr char kOtherMonth[] = "('2024-01-01', '', 105, 0, 0, '', 0, 'SIN BAJAS EN ENERO')";
constexpr char kOtherCentre[] = "('2024-02-01', '', 7, 0, 0, '', 0, 'SIN BAJAS EN EL VALLE')";

class DischargeDeclaration : public Centre {
 protected:
  // Each record is a parenthesised SQL tuple pasted in as it stands, so its eight values must
  // follow the order of the columns named here.
  void declare(std::initializer_list<std::string> records) {
    for (const std::string& record : records) {
      otherStation.run(
          "INSERT INTO CtrolBajas (Periodo, FECHA, Centro, CODIGOMUTUAL, NROAFILIADO, NOMBRE,"
          " MotivoEgreso, MOTEGRESONOMBRE) VALUES " +
          record);
    }
  }
  // Ordering by rowid gives the records in the order they were inserted, which the expected lists
  // rely on.
  std::vector<std::string> stored(const std::string& columns = "MOTEGRESONOMBRE") {
    return otherStation.rows("SELECT " + columns + " FROM CtrolBajas ORDER BY rowid");
  }
  Operator& startAdding() { return user.open(DECLARACIONBAJAS).press("Agregar"); }
  // Stops at whatever question printing raises first, so the caller has to answer it.
  Operator& printFebruary() {
    return user.open(DECLARACIONBAJAS).type("Periodo:", "02/2024").press("Imprimir");
  }
};

TEST_F(DischargeDeclaration, ListShowsTheCentreAndFiltersByPeriod) {
  declare({kCano, kOtherMonth, kOtherCentre});
  user.open(DECLARACIONBAJAS);
  // February was inserted first, but the list goes by period. It leaves out the record of centre 7
  // and shows the zero insurer and patient numbers as blanks.
  EXPECT_THAT(user.rows(), ElementsAre("01/2024|||||SIN BAJAS EN ENERO",
                                       "02/2024|20/02/2024|27|1003|CANO, CARLA|Trasplante"));
  user.type("Periodo:", "02/2024").press("Filtrar");
  EXPECT_THAT(user.rows(), ElementsAre(HasSubstr("CANO")));
  user.press("Ver Todos");
  EXPECT_THAT(user.rows(), SizeIs(2));
  // Once all rows are shown again there is no period left to print, so the window asks for one and
  // moves the focus there.
  user.press("Imprimir").dismiss("Especifique el periodo a imprimir...");
  EXPECT_EQ(user.focused(), "Periodo:");
}

TEST_F(DischargeDeclaration, MonthWithoutDischargesIsDeclaredOnceAndPrintedUnasked) {
  startAdding().type("Periodo:", "02/2024").type("Fecha:", "10/02/2024").press("Aceptar");
  // Answering NO keeps the form open with nothing stored, so Aceptar can raise the same question
  // again.
  user.answer("NO SE HAN PRODUCIDO BAJAS", "NO").press("Aceptar");
  user.answer("NO SE HAN PRODUCIDO BAJAS", "SI");
  // A second statement for the same month breaks the unique key. The form stays open after the
  // message, which is why it has to be cancelled.
  user.press("Agregar").type("Periodo:", "02/2024").press("Aceptar");
  user.answer("NO SE HAN PRODUCIDO BAJAS", "SI").dismiss("CTR5:KeyUnica");
  user.press("Cancelar").answer("¿Desea guardar", "No");
  // The date typed above is dropped: a month without discharges is stored undated, with its period
  // as the first day of the month.
  EXPECT_THAT(stored("Periodo, FECHA, Centro, NROAFILIADO, MotivoEgreso, MOTEGRESONOMBRE"),
              ElementsAre("2024-02-01||105|0|0|SIN BAJAS DURANTE EL PERIODO"));

  // No contradiction is asked about, as the month names no patient. Declining the preview sends
  // the page straight to the printer.
  user.type("Periodo:", "02/2024").press("Imprimir").answer(kPreviewQuestion, "No");
  EXPECT_THAT(user.printer.pages(),
              ElementsAre(HasSubstr("Cobertura\nMotivo de Baja: SIN BAJAS DURANTE EL PERIODO\n")));
}

TEST_F(DischargeDeclaration, CleanUpDeletesOnlyWhatNamesNoPatient) {
  declare({kNone, kCano, kUndated, kOtherMonth, kOtherCentre});
  // Declining the clean-up must leave all five records, including the one in contradiction.
  printFebruary().answer(kContradiction, "NO");
  EXPECT_THAT(stored(), SizeIs(5));

  user.press("Imprimir").answer(kContradiction, "SI").answer(kPreviewQuestion, "Yes");
  EXPECT_THAT(stored(), ElementsAre("Trasplante", "Fallecimiento", "SIN BAJAS EN ENERO",
                                    "SIN BAJAS EN EL VALLE"));
  // BRAVO was stored after CANO but prints first, because an empty date sorts before 20/02/2024.
  // The records of January and of centre 7 stay out of the page.
  EXPECT_EQ(pdfText(user.previewed()),
            "Centro Renal del Sur\n"
            "Declaración Jurada de Bajas de Pacientes correspondientes al periodo: 02/2024\n"
            "Fecha Paciente Cobertura\n"
            "1002 BRAVO, BRUNO 99\n"
            "Motivo de Baja: Fallecimiento\n"
            "20/02/2024 1003 CANO, CARLA 27 PAMI\n"
            "Motivo de Baja: Trasplante\n" +
                std::string(58, '.') +
                "\nFirma y sello Director Médico\n"
                "Fecha de impresión: 15/03/2024\n\f");
  user.closePreview();
  // Four records remain in the table, but the one of centre 7 is not listed.
  EXPECT_THAT(user.rows(), SizeIs(3));
  // The contradicting record is gone, so printing now goes directly to the preview question.
  user.press("Imprimir").answer(kPreviewQuestion, "Cancel");
}

TEST_F(DischargeDeclaration, FailedCheckOrCleanUpEndsTheListAndPrintsNothing) {
  declare({kNone, kCano});
  user.open(DECLARACIONBAJAS).type("Periodo:", "02/2024");
  // Locked only after the list has opened, so it is the check before printing that fails and not
  // the opening.
  otherStation.lock(CtrolBajas);
  user.press("Imprimir").dismiss("Error al loguear tabla para efectuar control ...");
  EXPECT_TRUE(user.finished());
  otherStation.unlock();

  printFebruary();
  // Set once the question is on the screen, so the first write to fail is one made by the
  // deletion.
  failDiskWrite(1);
  user.answer(kContradiction, "SI").dismiss("Error al eliminar registro ... ABORTANDO");
  EXPECT_TRUE(user.finished());
  EXPECT_THAT(stored(), SizeIs(2));
}

TEST_F(DischargeDeclaration, FormChecksInOrderAlsoFromTheToolbar) {
  // Cancelling an untouched form closes it without asking whether to save.
  startAdding().press("Cancelar").press("Agregar");
  // The toolbar command has to go through the same checks as the Aceptar button.
  user.command(BARRA_AGREGAR).dismiss("Especifique el Periodo ...");
  user.type("Periodo:", "02/2024").type("Afiliado:", "1001").press("Aceptar");
  // A missing date counts as outside the period, and so does the same month of another year.
  // Answering SI accepts the date and lets the checks go on to the reason.
  user.answer(kDateOutside, "NO").type("Fecha:", "10/02/2023").press("Aceptar");
  user.answer(kDateOutside, "SI").dismiss("Especifique el MOTIVO DE EGRESO...");
  EXPECT_EQ(user.focused(), "Motivo Egreso:");

  // The last day of a leap February lies inside the period, so no question about the date comes up
  // any more.
  user.type("Fecha:", "29/02/2024");
  for (const auto& [reason, prompt, complaint] :
       {std::tuple("14", "Centro Destino:", "CENTRO DESTINO DESCONOCIDO"),
        {"16", "Nuevo Número de Afiliado:", "Especifique el Nuevo Nro. de Afiliado"},
        {"15", "Nueva Cobertura:", "Especifique el Nombre de la Nueva Cobertura"}}) {
    user.type("Motivo Egreso:", reason).press("Aceptar").dismiss(complaint);
    EXPECT_EQ(user.focused(), prompt);
  }
  user.type("Nueva Cobertura:", "IOMA").press("Aceptar");
  // The stored name of the reason is its text joined to what was typed, and the patient's insurer,
  // letter and name are filled in from the number alone.
  EXPECT_THAT(stored("Periodo, FECHA, Centro, CODIGOMUTUAL, NROAFILIADO, Letra, NOMBRE, "
                     "MotivoEgreso, MOTEGRESONOMBRE"),
              ElementsAre("2024-02-01|2024-02-29|105|27|1001|00|ACOSTA, ANA|15|"
                          "Cambio de cobertura - IOMA"));

  user.press("Cambiar");
  EXPECT_EQ(user.sees("Nueva Cobertura:"), "IOMA");
  // Reason 8 takes no further text, so IOMA must leave both the screen and the stored detail.
  user.type("Motivo Egreso:", "8");
  EXPECT_FALSE(user.seesText("IOMA"));
  user.press("Aceptar");
  EXPECT_THAT(stored("MOTEGRESONOMBRE, DetalleEgreso"), ElementsAre("Trasplante|"));
}

TEST_F(DischargeDeclaration, ReasonPickedWhileSavingStillNeedsItsText) {
  startAdding().type("Periodo:", "02/2024").type("Fecha:", "10/02/2024").type("Afiliado:", "1001");
  // 77 is not a known reason, so the list of reasons opens. Leaving it settles nothing, and
  // Aceptar brings it back as part of saving. The reason picked there needs a text, which must be
  // asked for before anything is stored.
  user.type("Motivo Egreso:", "77").press("Salir").press("Aceptar");
  user.clickRow("Cambio de cobertura").press("Seleccionar");
  user.dismiss("Especifique el Nombre de la Nueva Cobertura");
  user.type("Nueva Cobertura:", "IOMA").press("Aceptar");
  EXPECT_THAT(stored(), ElementsAre("Cambio de cobertura - IOMA"));
}

TEST_F(DischargeDeclaration, PatientNoLongerFoundAsDeclaredShowsNoNameAndIsLookedForOnSaving) {
  declare({kCano});
  // The declaration still says insurer 27, so insurer and number together no longer match a
  // patient and the form shows no name.
  otherStation.run("UPDATE Pacientes SET CodigoMutual = 2728 WHERE NroAfiliado = 1003");
  user.open(DECLARACIONBAJAS).press("Cambiar");
  EXPECT_FALSE(user.shows("Nombre Afiliado"));
  // Found by the number, the patient is taken as the patients' file has them now.
  user.type("Fecha:", "21/02/2024").press("Aceptar");
  EXPECT_THAT(stored("FECHA, CODIGOMUTUAL, NOMBRE"), ElementsAre("2024-02-21|2728|CANO, CARLA"));

  // Gone from the file, the patient is asked for again on saving.
  otherStation.run("DELETE FROM Pacientes WHERE NroAfiliado = 1003");
  user.press("Cambiar");
  EXPECT_FALSE(user.shows("Nombre Afiliado"));
  user.type("Fecha:", "22/02/2024").press("Aceptar");
  EXPECT_EQ(user.title(), "Pacientes");
  // Leaving the chooser gives up the save and returns to the number, so the date stored before
  // must survive.
  EXPECT_EQ(user.press("Salir").focused(), "Afiliado:");
  user.press("Cancelar").answer("¿Desea guardar", "No");
  EXPECT_THAT(stored("FECHA"), ElementsAre("2024-02-21"));

  // And so is one who goes while the form is open.
  user.press("Cambiar").type("Afiliado:", "1001");
  EXPECT_EQ(user.sees("Nombre Afiliado"), "ACOSTA, ANA");
  // The name is already on the screen when the patient goes, so saving has to look in the file
  // again and not rely on what the form shows.
  otherStation.run("DELETE FROM Pacientes WHERE NroAfiliado = 1001");
  EXPECT_EQ(user.press("Aceptar").title(), "Pacientes");
  user.press("Salir").press("Cancelar").answer("¿Desea guardar", "No");
  EXPECT_THAT(stored("NROAFILIADO"), ElementsAre("1003"));
}

TEST_F(DischargeDeclaration, RecalledNumberBringsItsOwnPatient) {
  declare({kCano});
  user.open(DECLARACIONBAJAS).press("Cambiar").type("Afiliado:", "1004").press("Aceptar");
  // The key brings back 1004 from the record saved just before. 1003 shares insurer 27 with it,
  // while 1002 has 2728, so a leftover name would show in either pass and a leftover insurer in
  // the second.
  for (const char* typed : {"1003", "1002"}) {
    user.press("Cambiar").type("Afiliado:", typed).focus("Afiliado:").key(KeyCode::CtrlApostrophe);
    user.press("Aceptar");
    EXPECT_THAT(stored("CODIGOMUTUAL, NROAFILIADO, NOMBRE"), ElementsAre("27|1004|DÍAZ, DARÍO"));
  }
}

TEST_F(DischargeDeclaration, PatientIsPickedAmongThoseOfTheCentre) {
  otherStation.run("UPDATE Pacientes SET Estado = 0, TipoDialisis = 2 WHERE NroAfiliado = 1003");
  // 1005 is a patient of centre 7, so the number is not accepted here and the chooser opens by
  // itself.
  startAdding().type("Afiliado:", "1005");
  EXPECT_THAT(user.rows(), ElementsAre("27|1001|ACOSTA, ANA|Otro|A-1|DE ALTA|1"));
  EXPECT_EQ(user.list().columns[4].align, Align::Right);
  std::vector<int> widths;
  for (const ColumnView& column : user.list().columns) widths.push_back(column.units);
  EXPECT_THAT(widths, ElementsAre(36, 60, 139, 44, 82, 147, 4));
  EXPECT_EQ(user.sees("Nombre Cobertura"), "PAMI");
  user.tick("Solo de Alta", false).tick("Solo Autorizados", false);
  // Looking for an insurer and leaving without one must keep the list on insurer 27, so BRAVO
  // stays out although both ticks are off.
  user.press("Buscar Cobertura").press("Salir");
  EXPECT_THAT(user.rows(),
              ElementsAre(HasSubstr("ACOSTA"), "27|1003|CANO, CARLA|Hemodiális|A-3|BAJA|",
                          HasSubstr("DÍAZ")));
  user.press("Salir");
  EXPECT_EQ(user.focused(), "Afiliado:");
  EXPECT_EQ(user.sees("Afiliado:"), "1005");

  user.press("Buscar Afiliado").type("Cobertura:", "2728").press("Seleccionar");
  EXPECT_EQ(user.sees("Nombre Afiliado"), "BRAVO, BRUNO");
  EXPECT_EQ(CTR5.CODIGOMUTUAL, 2728);
  // Leaving a chooser opened by its button empties the number, insurer and name together, whereas
  // leaving the one that a typed number opened kept that number.
  user.press("Buscar Afiliado").press("Salir");
  EXPECT_EQ(user.sees("Afiliado:"), "");
  EXPECT_EQ(CTR5.CODIGOMUTUAL, 0);
  EXPECT_EQ(CTR5.NOMBRE.str(), "");
}

}  // namespace
}  // namespace dialisis
