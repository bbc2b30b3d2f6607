/*
 * Checks the report of discharges between two dates, which first marks the chosen rows in the
 * Control column of Egresos and prints them after a question. marked() reads the marks from
 * another station, so the choice of rows can be checked apart from the page. A run that fails must
 * leave the earlier marks in place.
 */
#include "declarations/discharges_report.h"

#include "platform/dictionary/discharges.h"
#include "platform/system/faults.h"
#include "tests/declarations/fixture.h"
#include "tests/support/pdf/pdf.h"

namespace dialisis {
namespace {

constexpr char kQuestion[] = "Vista Previa|Desea Previsualizar el Reporte?";

// CANO and ESPINA are discharged; ESPINA, whose record is of centre 7, has left both centres.
class DischargesReport : public Centre {
 protected:
  DischargesReport() {
    otherStation.run("UPDATE Pacientes SET Estado = 2 WHERE NroAfiliado = 1005");
    // Between 01/02/2024 and 15/03/2024 three rows qualify: 1003 on the first and last days, and
    // 1005 on 05/02/2024. The others fall a day outside, have type 2, another letter, a patient
    // who is not discharged, or centre 7, whose row starts out marked.
    otherStation.run(
        "INSERT INTO Egresos (CodigoMutual, NroAfiliado, Letra, CodigoCentro, TipoEgreso, Fecha,"
        " MotivoEgreso, Control) VALUES"
        " (27, 1003, '', 105, 1, '2024-03-16', 1, ''),"
        " (27, 1003, '', 105, 1, '2024-03-15', 1, ''),"
        " (27, 1003, '', 105, 1, '2024-02-01', 8, ''),"
        " (27, 1003, '', 105, 1, '2024-01-31', 8, ''),"
        " (27, 1003, '', 105, 2, '2024-02-02', 8, ''),"
        " (27, 1003, 'B', 105, 1, '2024-02-03', 8, ''),"
        " (27, 1001, '00', 105, 1, '2024-02-04', 8, ''),"
        " (27, 1005, '', 105, 1, '2024-02-05', 99, ''),"
        " (27, 1005, '', 7, 1, '2024-02-06', 14, '1')");
    user.open(WINREPMBPTES);
  }
  std::vector<std::string> marked() {
    return otherStation.rows("SELECT Fecha FROM Egresos WHERE Control <> '' ORDER BY 1");
  }
};

TEST_F(DischargesReport, PrintsTheRangeInDateOrderWhateverOtherCentresMark) {
  user.type("Desde Fecha:", "01/02/2024").press("Imprimir");
  EXPECT_THAT(marked(), ElementsAre("2024-02-01", "2024-02-05", "2024-03-15"));
  // Marks a row of centre 7 after the choice is made but before printing, and it must not reach
  // the page.
  otherStation.run("UPDATE Egresos SET Control = '1' WHERE CodigoCentro = 7");
  user.answer(kQuestion, "Yes");
  EXPECT_EQ(pdfText(user.previewed()),
            "Centro Renal del Sur\n"
            "Reporte Bajas de Pacientes\n"
            "Desde Fecha: 01/02/2024 Hasta Fecha: 15/03/2024\n"
            "Fecha Paciente Cobertura Motivo del Egreso\n"
            "01/02/2024 1003 CANO, CARLA 27 PAMI Trasplante\n"
            "05/02/2024 27 PAMI\n"
            "15/03/2024 1003 CANO, CARLA 27 PAMI Fallecimiento\n"
            "Impreso: 15/03/2024 00:00 Pag.: 1\n\f");

  // An empty start leaves the range open at that end, so the row of 31/01/2024 is now taken and
  // the earlier marks are replaced.
  user.closePreview().type("Desde Fecha:", "").type("Hasta Fecha:", "31/01/2024");
  user.press("Imprimir").answer(kQuestion, "Cancel");
  EXPECT_THAT(marked(), ElementsAre("2024-01-31"));
}

TEST_F(DischargesReport, BackwardRangeOrFailureLeavesTheMarksAndPrintsNothing) {
  user.type("Desde Fecha:", "16/03/2024").press("Imprimir");
  user.dismiss("La Fecha Hasta no puede ser inferior a la Fecha Desde..");
  EXPECT_EQ(user.focused(), "Hasta Fecha:");

  otherStation.lock(Egresos);
  user.type("Desde Fecha:", "").press("Imprimir").dismiss("Error al loguear Tablas");
  otherStation.unlock();

  // The failed lock closed the window, which lets the loop begin. Each failed write closes it
  // again, and the check at the top sees that the original mark survived. A run that meets no
  // fault stays at the question and ends the loop.
  for (int64_t nth = 1; user.finished(); ++nth) {
    EXPECT_THAT(marked(), ElementsAre("2024-02-06")) << nth;
    user.open(WINREPMBPTES);
    failDiskWrite(nth);
    user.press("Imprimir");
    if (diskFaultHappened()) user.dismiss("Abortando");
    failDiskWrite(0);
  }
  user.answer(kQuestion, "Cancel");
}

}  // namespace
}  // namespace dialisis
