#include "incentive/results.h"
#include "platform/dictionary/incentives.h"
#include "platform/system/disk.h"
#include "platform/system/faults.h"
#include "tests/incentive/fixture.h"
#include "tests/support/pdf/pdf.h"

namespace dialisis {
namespace {

using testing::AllOf;
using testing::StartsWith;

constexpr char kText[] = "INFANUAL/InfAnual.txt";
constexpr char kGenerated[] = "SE HA GENERADO UN ARCHIVO DE NOMBRE: InfAnual.txt";

class AnnualTable : public Incentive {
 protected:
  AnnualTable() {
    addResults(1001, "2024-01", "Hemoglobina = 11.25, Colesterol = 180.5, Hbsag = '+'");
    addResults(1001, "2024-03", "Creatinina = 99999.99");
  }

  Operator& open() {
    return user.open([] { INFORMEANUALLABS(105, 27, 1001, "", "ACUÑA, Ana"); });
  }
  Operator& print(const std::string& first = "01/2024", const std::string& last = "12/2024") {
    return user.type("Desde Periodo:", first).type("Hasta Periodo:", last).press("Imprime informe");
  }
};

TEST_F(AnnualTable, HasAColumnForEachMonthOfTheListsCurrentPatient) {
  addResults(1001, "2023-12");
  addResults(1001, "2025-01");
  addResults(1002, "2024-02");
  user.open(BROWSEINC).clickRow("ACUÑA").press("Informe Anual");
  print();
  EXPECT_THAT(pdfText(user.previewed()),
              AllOf(HasSubstr("periodos: 01/2024 y 12/2024\nPACIENTE: ACUÑA, Ana\n"
                              "ESTUDIO 01/2024 03/2024\nHEMATOCRITO 0,00 0,00\n"
                              "HEMOGLOBINA 11,25 0,00\n"),
                    HasSubstr("COLESTEROL 180.5 0\n"), HasSubstr("Hbsag +\n"),
                    HasSubstr("CREATININA 0,00 99999,99\n")));
  user.closePreview().dismiss(kGenerated).answer("16. LISTO", "Cerrar");
  EXPECT_EQ(user.title(), "DIÁLISIS - Integración de datos");

  const std::string text = fromWindows1252(readBytes(kText));
  EXPECT_THAT(text,
              StartsWith("Centro Renal del Sur\r\n\r\nReporte Resultado Estudios Laboratorios "
                         "comprendidos entre los periodos: 01/2024 y 12/2024\r\n\r\n"
                         "PACIENTE: ACUÑA, Ana\r\n\r\nESTUDIO;01/2024   ;03/2024 ;        ;"));
  EXPECT_THAT(text, HasSubstr("\r\nHEMOGLOBINA         ;    11,25;     0,00;         ;"));
  EXPECT_THAT(text, HasSubstr("\r\nCOLESTEROL          ;180.5    ;0        ;         ;"));
  EXPECT_EQ(std::ranges::count(text, '\n'), 26);
  EXPECT_EQ(std::ranges::count(text, ';'), 19 * 12);
}

TEST_F(AnnualTable, ShowsThePatientInBoldAndTheProgressUnderTheButtons) {
  EXPECT_THAT(open().outline(),
              ElementsAre("Label Paciente:", "Label ACUÑA, Ana [bold]",
                          "Entry Desde Periodo:", "Entry Hasta Periodo:", "Button Imprime informe",
                          "Button Salir", "Progress Progreso"));
}

TEST_F(AnnualTable, RefusesABadRangeAndStaysOpen) {
  const struct {
    const char *first, *last, *message, *focus;
  } kCases[] = {
      {"", "", "Ingrese Periodo Desde", "Desde Periodo:"},
      {"01/2024", "", "Ingrese Periodo Hasta", "Hasta Periodo:"},
      {"02/2024", "01/2024", "NO puede ser superior", "Hasta Periodo:"},
      {"01/2024", "01/2025", "no debe superar los 12", "Imprime informe"},
  };
  open();
  for (const auto& [first, last, message, focus] : kCases) {
    EXPECT_EQ(print(first, last).dismiss(message).focused(), focus) << message;
  }
}

TEST_F(AnnualTable, RangeWithoutResultsShowsNothingOfTheRunBefore) {
  open();
  print().closePreview().dismiss(kGenerated).dismiss("LISTO");
  open();
  print("02/2024", "02/2024").dismiss("Nothing to Preview").dismiss(kGenerated).dismiss("LISTO");
  EXPECT_THAT(readBytes(kText), IsEmpty());
  EXPECT_TRUE(user.finished());
  EXPECT_EQ(GlobalResponse, RESP_CANCELADO);
}

TEST_F(AnnualTable, WaitsItsTurnAtTheSharedFiles) {
  open();
  for (const auto& [file, message] : {std::pair{"TmpExcel.", "tomado por otra terminal"},
                                      {"RepAn55.tps", "Error al eliminar archivo de proceso"}}) {
    InUse elsewhere;
    ASSERT_EQ(elsewhere.acquire(file, InUse::Shared), Code::Ok);
    print().dismiss(message);
  }
  otherStation.lock(PROVLAB);
  print().dismiss("Error al loguear tabla para efectuar el proceso");
  EXPECT_TRUE(user.finished());
}

TEST_F(AnnualTable, UnreadableMonthIsReportedInPlaceOfAPartialTable) {
  constexpr size_t kPage = 4096;
  // A record this long has a page of the database to itself.
  addResults(1001, "2024-04", "HCB = printf('%3900s', 'damaged')");
  std::string database = readBytes(PROVLAB.physicalName());
  database.replace(database.find("damaged") / kPage * kPage, kPage, kPage, '\xff');
  writeBytes(PROVLAB.physicalName(), database);
  open();
  print().dismiss("Error Transacción");
  EXPECT_TRUE(user.finished());
  EXPECT_FALSE(fileExists(kText));
}

TEST_F(AnnualTable, AValueThatItsFieldCannotHoldIsNamedInPlaceOfATable) {
  for (const char* change : {"Hemoglobina = 'abc'", "Kalemia = 1e300"}) {
    SCOPED_TRACE(change);
    otherStation.run(std::string("UPDATE PROVLAB SET ") + change + " WHERE Periodo = '2024-03-01'");
    open();
    print().dismiss(std::string("No se pudo leer el archivo PROVLAB|Registro 2, campo ") +
                    std::string(change).substr(0, std::string(change).find(' ')));
    EXPECT_TRUE(user.finished());
    EXPECT_FALSE(fileExists(kText));
    otherStation.run("UPDATE PROVLAB SET Hemoglobina = 0, Kalemia = 0");
  }
}

TEST_F(AnnualTable, OlderTextIsNotAnnouncedWhenTheCopyFails) {
  open();
  writeBytes(kText, "anterior");
  print();
  failDiskWrite(1);
  user.closePreview().dismiss("Error al generar archivo TXT de exportación a Excel");
  EXPECT_TRUE(user.finished());
  EXPECT_EQ(readBytes(kText), "anterior");
}

}  // namespace
}  // namespace dialisis
