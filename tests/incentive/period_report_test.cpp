/*
 * Runs the monthly report as a user would, from the question about a preview to the pages and the
 * spreadsheet, and compares both with the records put into PROVLAB. The fixture makes the folder
 * for the sheet and starts the report for March 2024 and insurer 27. The sheet is read by xlsx2csv
 * or straight from its XML, so a mistake in writing it cannot be hidden by the same mistake in
 * reading.
 */
#include <sstream>

#include "incentive/results.h"
#include "platform/system/disk.h"
#include "platform/system/faults.h"
#include "tests/incentive/fixture.h"
#include "tests/support/pdf/pdf.h"
#include "tests/support/programs.h"

namespace dialisis {
namespace {

using testing::EndsWith;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

constexpr char kQuestion[] = "VISTA PREVIA|Desea efectuar una vista previa del reporte ?";
constexpr char kBook[] = "PAMI/Inc2732024.xlsx";

// As an independent program reads them, with "|" between the cells.
std::vector<std::string> sheetRows() {
  // With this format a real date cell comes out as 2024-02-29; a date in another form was stored
  // as text.
  std::istringstream text(outputOf({"xlsx2csv", "-d", "|", "-f", "%Y-%m-%d", kBook}));
  std::vector<std::string> rows;
  for (std::string row; std::getline(text, row);) rows.push_back(row);
  return rows;
}

class PeriodReport : public Incentive {
 protected:
  PeriodReport() { EXPECT_EQ(makeFolder("PAMI"), Code::Ok); }

  Operator& start(const std::string& answer) {
    return user.open([] { IMPINC55EXCEL(Date(1, 3, 2024), 27); }).answer(kQuestion, answer);
  }
  // Numbers fall from 8999 as the names rise from PACIENTE 001, so order by name and order by
  // affiliate cannot be confused. The recursion starts with one row, so even a count of 0 adds one
  // patient.
  void addPatients(int count) {
    otherStation.run(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        std::to_string(count) +
        ") INSERT INTO PROVLAB (CodigoCentro, CodigoMutual, NROAFILIADO, NOMBREPAC, Periodo) "
        "SELECT 105, 27, 9000 - i, printf('PACIENTE %03d', i), '2024-03-01' FROM n");
  }
};

TEST_F(PeriodReport, EveryResultReachesItsPlaceOnPaperAndInTheSpreadsheet) {
  addResults(1001, "2024-03",
             "NROAFILIADO = 150123456789012, Hematocrito = 33.4, Hemoglobina = 11.2, "
             "Calcemia = 9.1, PesoSeco = 70.5, Talla = 168, UreaPre = 140, UreaPost = 45, "
             "PesoPre = 73.2, PesoPost = 70.6, TiempoDialisis = 4, Fosfatemia = 5.3, "
             "Ferritina = 410, Parathormona = 320, Albumina = 3.9, Colesterol = 180, "
             "Ferremia = 62, UreaPlasmatica = 120, UreaLiqDrenado = 95, VolumenDrenado = 900, "
             "UreaUrinaria = 30, VolumenUrinario = 450, KTV = 1.3456, Hbsag = '-', "
             "AntiHbsag = 100, AntiVHC = '+', TipoAccesoVascular = 3, "
             "FechaFerritina = '2024-02-29', FechaAntiHIV = '1899-12-31'");
  start("Yes");
  // The paper rounds, 33.4 to 33 and 1.3456 to 1.35, where the sheet below keeps the whole value.
  EXPECT_EQ(pdfText(user.previewed()),
            "Centro Renal del Sur\n"
            "Integración de Datos - Incentivo 5.5 - Periodo: 03/2024 PAMI\n"
            "Paciente\n"
            "150123456789012 ACUÑA, Ana Hto. 33 Hemog. 11.20 Calcemia 9.10 Fosfatemia 5.30 "
            "Peso Seco 70.50 Talla 168.00 Urea Pre-Dial 140.00 Urea Post Dial 45.00 "
            "Tiempo Dial. 4.00\n"
            "Parathormona 320 Albumina 3.90 Colesterol 180.00 U.Plasm. 120.00 U. Liq. Dren. 95.00 "
            "Vol.Drenado 900 Peso PreDial 73.20 Peso PostDial 70.60 Urea Urinaria: 30.00\n"
            "Volumen Urinario: 450 Hbsag: - Anti Hbsag: 100 Anti VHC: + Anti HIV: KT/V 1.35 "
            "Tipo Acc. Vascular: CATETER TRANSITORIO\n"
            "Pag. Nro: 1 Total Registros: 1\n\f");
  // Spreadsheet day numbers begin in 1900, so 1899-12-31 is held as text and appears as
  // 31/12/1899.
  EXPECT_THAT(sheetRows(),
              ElementsAre(StartsWith("Centro Renal del Sur|"),
                          StartsWith("Nro. Afiliado|Paciente|Hematocrito|"),
                          "150123456789012|ACUÑA, Ana|33.4|11.2|9.1|70.5|168|140|45|73.2|70.6|4|"
                          "5.3|410|2024-02-29|320||3.9||180||62||120||95||900||30||1.3456|450||"
                          "-||100||+|||31/12/1899|CATETER TRANSITORIO"));
}

TEST_F(PeriodReport, CellsKeepTheirTypeAndWholeValue) {
  addResults(1001, "2024-03", "NOMBREPAC = '=1+1', KTV = 1.3456, FechaFerritina = '2024-02-29'");
  start("Yes");
  // xlsx2csv brings Python with it.
  const std::string xml = outputOf(
      {"python3", "-c",
       "import sys, zipfile; print(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]).decode())", kBook,
       "xl/worksheets/sheet1.xml"});
  // Row 3 follows the two heading rows. 45351 is the day number of 2024-02-29, and Q3 is a date
  // left empty, hence a cell without a value rather than one with 0.
  for (const char* cell :
       {R"(<c r="B3" s="[0-9]+" t="s">)", R"(<c r="O3" s="[0-9]+"><v>45351</v>)",
        R"(<c r="Q3" s="[0-9]+"/>)", R"(<c r="AF3" s="[0-9]+"><v>1\.3456</v>)"}) {
    EXPECT_THAT(xml, testing::ContainsRegex(cell));
  }
  // The name =1+1 has to stay text; a cell taken as a formula would carry an f element.
  EXPECT_THAT(xml, Not(HasSubstr("<f>")));
}

TEST_F(PeriodReport, NameThatAnotherProgramWroteInItsCodePageReachesTheSheetAsLetters) {
  addResults(1001, "2024-03", "NOMBREPAC = CAST(X'4D55D14F5A2C20457661' AS TEXT)");
  start("Yes");
  EXPECT_THAT(sheetRows(), ElementsAre(testing::_, testing::_, StartsWith("1001|MUÑOZ, Eva|")));
}

TEST_F(PeriodReport, ListsOneMonthByNameWithARunningCount) {
  // The three records added after these belong to another month, insurer and centre, and must not
  // raise the count of 30.
  addPatients(30);
  addResults(1001, "2024-02");
  addResults(2001, "2024-03");
  addResults(3001, "2024-03");
  user.open(BROWSEINC).press("Imprimir / Exportar a Excel").dismiss("Ingrese Periodo a imprimir");
  user.type("Periodo:", "03/2024").press("Imprimir / Exportar a Excel").answer(kQuestion, "Yes");

  // Twelve patients fill a page, so the totals run 12, 24 and 30, and page 2 opens with patient
  // 13, affiliate 9000 - 13 = 8987.
  const std::vector<std::string> pages = user.previewedPages();
  ASSERT_THAT(pages, SizeIs(3));
  EXPECT_THAT(pages[0], EndsWith("Pag. Nro: 1 Total Registros: 12\n"));
  EXPECT_THAT(pages[1], HasSubstr("Periodo: 03/2024   PAMI\nPaciente\n8987 PACIENTE 013"));
  EXPECT_THAT(pages[2], EndsWith("NO ESPECIFICADO\nPag. Nro: 3 Total Registros: 30\n"));
  EXPECT_THAT(sheetRows(), SizeIs(2 + 30));
}

TEST_F(PeriodReport, OnlyWhatIsPreviewedIsExported) {
  start("Yes").dismiss("Nothing to Preview");
  addPatients(60);
  start("No");
  EXPECT_THAT(user.printer.jobs, SizeIs(1));
  EXPECT_FALSE(fileExists(kBook));

  // With the timers held the report advances by wait() alone, which fixes how far it gets before
  // Cancel: 25 of the 60 patients.
  setTimers(Timers::Held);
  start("Yes").wait(1).press("Cancel").answer("CANCEL", "Yes").answer("so far?", "Yes");
  EXPECT_THAT(user.previewedPages().back(), EndsWith("Total Registros: 25\n"));
  EXPECT_THAT(sheetRows(), SizeIs(2 + 25));
}

TEST_F(PeriodReport, SpreadsheetThatCannotBeWrittenIsReportedBeforeThePreview) {
  addResults(1001, "2024-03");
  start("Yes").closePreview();
  const std::string earlier = readBytes(kBook);
  addResults(1002, "2024-03");

  // Makes the new sheet fail on its way to disk; the earlier file must survive and the preview
  // still open.
  failDiskWrite(1);
  start("Yes").dismiss("Error al generar la planilla");
  EXPECT_THAT(user.previewedPages(), ElementsAre(HasSubstr("BENÍTEZ")));
  EXPECT_EQ(readBytes(kBook), earlier);
}

}  // namespace
}  // namespace dialisis
