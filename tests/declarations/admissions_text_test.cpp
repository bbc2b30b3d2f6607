/*
 * Checks the text report of a centre's admissions and discharges within a range of dates. The
 * fixture sets up dates on and around the edges of the range and then opens the window; generate()
 * runs the report, dismisses its messages in their order and returns the bytes written. The later
 * tests keep those bytes and compare the file with them after a refusal, an unreadable value or a
 * failed write, because a run that does not finish must leave the earlier output as it was.
 */
#include "declarations/admissions_text.h"

#include <filesystem>

#include "platform/dictionary/discharges.h"
#include "platform/system/disk.h"
#include "platform/system/faults.h"
#include "tests/declarations/fixture.h"

namespace dialisis {
namespace {

constexpr char kOutput[] = "REPPACS/RepAltas-Bajas.txt";
const std::string kHeading =
    "CENTRO:  105 - Centro Renal del Sur\r\n\r\n"
    "FECHA INGRESO;FECHA EGRESO;NRO.AFILIADO;AFILIADO;COBERTURA;ESTADO;MOTIVO DE EGRESO\r\n\r\n";

// ACOSTA was readmitted; CANO, who has no admission date, has left several times.
class AdmissionsText : public Centre {
 protected:
  AdmissionsText() {
    // For a range from 01/02/2024 to 15/03/2024, patient 1001 falls one day early, 1002 on the
    // first day and 1004 on the last, while 1003 has no date.
    otherStation.run(
        "UPDATE Pacientes SET FechaIngreso = CASE NroAfiliado WHEN 1001 THEN '2024-01-31'"
        " WHEN 1002 THEN '2024-02-01' WHEN 1003 THEN '' ELSE '2024-03-15' END");
    // Only the first two rows belong in the report, and they are inserted latest first so that
    // sorting by date shows. The others each miss on one point: a day past the end, type 2, centre
    // 7, or a patient who has since been readmitted.
    otherStation.run(
        "INSERT INTO Egresos (CodigoMutual, NroAfiliado, Letra, CodigoCentro, TipoEgreso, Fecha,"
        " MotivoEgreso) VALUES"
        " (27, 1003, '', 105, 1, '2024-03-15', 99), (27, 1003, '', 105, 1, '2024-02-01', 16),"
        " (27, 1003, '', 105, 1, '2024-03-16', 1), (27, 1003, '', 105, 2, '2024-02-02', 1),"
        " (27, 1003, '', 7, 1, '2024-02-03', 1), (27, 1001, '00', 105, 1, '2024-02-04', 8)");
    user.open(REPALTASYBAJASPTES);
  }

  std::string generate() {
    user.press("Generar Excel").dismiss("PROCESO FINALIZADO");
    user.dismiss("REPPACS puede hallar un |archivo de texto de nombre RepAltas-Bajas.txt");
    user.dismiss("PARA CONVERTIR");
    return readBytes(kOutput);
  }
};

TEST_F(AdmissionsText, ListsEachPatientByTheirPresentStateInNameOrder) {
  user.type("Desde Fecha:", "01/02/2024");
  // The bytes are Windows-1252, one for each accented letter. The literal is broken after \xCD
  // because a hexadecimal escape would also take in the A that follows. Reason 99 has no entry
  // among the reasons, so CANO's second line ends empty.
  EXPECT_EQ(generate(), kHeading +
                            "01/02/2024; ;1002;BRAVO, BRUNO;INCLUIR SALUD;DE ALTA\r\n"
                            ";01/02/2024;1003;CANO, CARLA;PAMI;DE BAJA;Cambio de n\xFAmero\r\n"
                            ";15/03/2024;1003;CANO, CARLA;PAMI;DE BAJA;\r\n"
                            "15/03/2024; ;1004;D\xCD"
                            "AZ, DAR\xCDO;PAMI;DE ALTA\r\n");
  EXPECT_EQ(readBytes("APROFE.TXT"), readBytes(kOutput));

  user.type("Cobertura:", "2728");
  EXPECT_EQ(generate(), kHeading + "01/02/2024; ;1002;BRAVO, BRUNO;INCLUIR SALUD;DE ALTA\r\n");
  // BRAVO was admitted on 01/02/2024, one day before this new start, so no line is left, but the
  // heading is still written.
  user.type("Desde Fecha:", "02/02/2024");
  EXPECT_EQ(generate(), kHeading);
  // After the run and its messages the window closes on the first Esc, as it does before one.
  EXPECT_TRUE(user.key(KeyCode::Escape).finished());
}

TEST_F(AdmissionsText, RefusalsLeaveThePreviousOutput) {
  const std::string previous = generate();
  user.type("Desde Fecha:", "16/03/2024").press("Generar Excel").dismiss("no puede ser inferior");
  EXPECT_EQ(user.focused(), "Hasta Fecha:");
  // The refusal comes before the work file is touched, so it still holds the last run.
  EXPECT_EQ(readBytes("APROFE.TXT"), previous);

  // Even a shared hold by someone else keeps the work file from being removed. The window stays
  // open after this refusal, unlike after the failed lock below.
  InUse elsewhere;
  ASSERT_EQ(elsewhere.acquire("APROFE.TXT", InUse::Shared), Code::Ok);
  user.type("Desde Fecha:", "15/03/2024").press("Generar Excel").dismiss("Error al remover tabla");
  elsewhere.release();

  otherStation.lock(Egresos);
  user.press("Generar Excel").dismiss("Error al loguear Tablas");
  EXPECT_TRUE(user.finished());
  EXPECT_EQ(readBytes(kOutput), previous);
}

TEST_F(AdmissionsText, AValueThatReadingWouldChangeIsNamedInPlaceOfALine) {
  const std::string previous = generate();
  const std::pair<const char*, const char*> kCases[] = {
      {"UPDATE Pacientes SET FechaIngreso = '2024-02-30' WHERE NroAfiliado = 1002",
       "Pacientes|Registro 2, campo FechaIngreso: no es una fecha"},
      {"UPDATE Pacientes SET FechaIngreso = '2024-02-01' WHERE NroAfiliado = 1002;"
       " UPDATE Egresos SET MotivoEgreso = 'diez' WHERE MotivoEgreso = 16",
       "Egresos|Registro 1, campo MotivoEgreso: no es un número"},
  };
  for (const auto& [change, named] : kCases) {
    SCOPED_TRACE(change);
    otherStation.run(change);
    if (user.finished()) user.open(REPALTASYBAJASPTES);
    user.press("Generar Excel")
        .dismiss(std::string("No se pudieron leer las altas y bajas|No se pudo leer el archivo ") +
                 named);
    EXPECT_EQ(readBytes(kOutput), previous);
  }
}

TEST_F(AdmissionsText, FailedLineOrCopyIsReportedInPlaceOfSuccess) {
  const std::string previous = generate();
  // With changed data a completed run has to produce different bytes, which the check after the
  // loop depends on.
  otherStation.run("UPDATE Pacientes SET FechaIngreso = '2024-03-20' WHERE NroAfiliado = 1002");
  // The first write makes the work file anew, and one that cannot be made ends the application.
  int nth = 2;
  // Each pass makes a later write fail. The loop ends with the first run that finishes before
  // reaching the chosen write, so the success messages of that run are still waiting to be
  // dismissed below.
  for (;; ++nth) {
    if (user.finished()) user.open(REPALTASYBAJASPTES);
    failDiskWrite(nth);
    user.press("Generar Excel");
    const bool faulted = diskFaultHappened();
    failDiskWrite(0);
    if (!faulted) break;
    EXPECT_THAT(user.message(), testing::Not(HasSubstr("FINALIZADO"))) << "write " << nth;
    user.dismiss("");
    EXPECT_EQ(readBytes(kOutput), previous) << "write " << nth;
  }
  // Ending above 3 means that writes 2 and 3 both failed in their turn, so the loop did exercise
  // failures.
  EXPECT_GT(nth, 3);
  user.dismiss("PROCESO FINALIZADO").dismiss("puede hallar").dismiss("PARA CONVERTIR");
  EXPECT_NE(readBytes(kOutput), previous);

  std::filesystem::remove_all("REPPACS");
  // A plain file now has the folder's name. In the open window only the run fails, whereas a newly
  // opened one cannot create the folder and reports that instead.
  writeBytes("REPPACS", "");
  user.press("Generar Excel").dismiss("No se pudo generar el archivo RepAltas-Bajas.txt");
  EXPECT_EQ(user.title(), "Altas y Bajas de Pacientes");
  user.press("Salir").open(REPALTASYBAJASPTES).dismiss("Error al crear carpeta REPORTES");
}

}  // namespace
}  // namespace dialisis
