/*
 * Checks the printed monthly medical report, both its contents and its refusal to print. The first
 * test picks one of two stored reports in the list and compares the preview's text and signature
 * image with codes, names and numbers set beforehand. The second spoils one stored value or table
 * at a time and requires a message naming the file, with no job sent to the printer. Rows are
 * changed through another station, so the report has to read them from the database.
 */
#include "clinical/medical_reports.h"
#include "frame/file_use.h"
#include "platform/dictionary/diagnoses.h"
#include "tests/clinical/fixture.h"
#include "tests/support/pdf/pdf.h"

namespace dialisis {
namespace {

class PrintedMedicalReport : public Clinic {
 protected:
  // The two reports differ in their month alone, so the printed month tells which one was taken.
  // Both belong to centre 7, while the letterhead expected below is that of centre 105.
  PrintedMedicalReport() {
    otherStation.run(
        "INSERT INTO InfMedMen (CodigoMutual, NroAfiliado, CodigoCentro, NOMBREPAC, Periodo) VALUES"
        " (27, 1005, 7, 'ESPINA, ELSA', '2024-01-01'), (27, 1005, 7, 'ESPINA, ELSA', '2024-02-01')");
  }
};

TEST_F(PrintedMedicalReport, IsTheHighlightedOneUnderTheLetterheadOfTheCentreInUse) {
  // The address is resolved in steps: the centre's postal code 8000 leads to the city, and the
  // city's province code 1 to the province.
  otherStation.run(
      "INSERT INTO Ciudad (CodPostal, Ciudad, CodProvincia) VALUES (8000, 'Bahía Blanca', 1)");
  otherStation.run("INSERT INTO Provincias (CodProvincia, Provincia) VALUES (1, 'Buenos Aires')");
  otherStation.run("INSERT INTO Diagnosticos (CODIGO, DIAGNOSTICO) VALUES (4, 'IRC terminal')");
  // The cause under the diagnosis's code is not the report's.
  otherStation.run(
      "INSERT INTO Causas (CODIGO, CAUSA) VALUES (4, 'Nefropatía diabética'), (9, 'Hipertensión')");
  otherStation.run("UPDATE Pacientes SET Edad = 71 WHERE NroAfiliado = 1005");
  // Both reports get these values, as there is no WHERE. HbsAg 2 must print No Reactivo and HIV 1
  // Positivo; CMV is left unset and must print Desconocido.
  otherStation.run(
      "UPDATE InfMedMen SET CodigoDiagnostico = 4, CodigoCausa = 9, InformeMedico = 'Estable', Cloro = 102.5,"
      " PTH = 310, Ferritina = 1250.5, HbsAg = 2, HIV = 1, SesionesMes = 13,"
      " NombreBioquimico = 'María de los Ángeles Etcheverría', PathFirmaBioquimico = 'firma.jpg'");
  user.open(BROWINFMEDMENSUAL).clickRow("02/2024").press("Imprimir").dismiss("Pre-Visualizar");

  const Document document = user.previewed();
  ASSERT_EQ(document.pages.size(), 1u);
  const std::string text = pdfText(document);
  // Values left unset do not print alike: Hto stays blank before its unit, while Plaquetas shows
  // 0.00.
  for (const char* expected :
       {"Centro Renal del Sur\nBelgrano 742 Piso: 2\nCP 8000 Bahía Blanca(Buenos Aires)\n",
        "Teléfono: 455-0105\nINFORME MÉDICO MENSUAL", "ESPINA, ELSA Edad: 71",
        "Cobertura: PAMI Nro. Afiliado: 1005", "Diagnóstico: IRC terminal\nCausa: Hipertensión\n",
        "Mensual:\nEstable", "Hto: %", "Plaquetas: 0.00 mc/L", "Cloro: 102.50 mEq/l",
        "PTH: 310.00 pg/ml", "Ferritina: 1250.50 ng/ml", "HbsAg: No Reactivo", "HIV: Positivo",
        "CMV: Desconocido", "Bioq. María de los Ángeles Etcheverría",
        "Mes correspondiente: 02/2024 Cantidad de sesiones en el mes: 13", "Impreso: 15/03/2024"}) {
    EXPECT_THAT(text, HasSubstr(expected));
  }
  const Page& page = document.pages.front();
  // Finds the first image on the page by its kind. The assertion must come before the iterator is
  // used, as a page without an image gives end().
  const auto signature = std::ranges::find(page, Mark::Kind::Image, &Mark::kind);
  ASSERT_NE(signature, page.end());
  EXPECT_THAT(signature->text, testing::EndsWith("firma.jpg"));
}

TEST_F(PrintedMedicalReport, IsNotPrintedWithABlankOrAnotherValueForWhatCouldNotBeRead) {
  // Declared outside the loop, so Diagnosticos is already in use when the last case drops its
  // table.
  const FileUse diagnoses{Diagnosticos};
  // The order matters, since the cases share one database: the second resets Cloro and the third
  // resets Edad before spoiling something else. Otherwise the earlier fault could be the one
  // reported.
  const struct {
    const char *change, *named;
  } kCases[] = {
      {"UPDATE InfMedMen SET Cloro = 'alto'", "InfMedMen|Registro 1, campo Cloro: no es un número"},
      {"UPDATE InfMedMen SET Cloro = 0; UPDATE Pacientes SET Edad = 1e10 WHERE NroAfiliado = 1005",
       "Pacientes|Registro 5, campo Edad: el número 10000000000 no cabe"},
      {"UPDATE Pacientes SET Edad = 0; DROP TABLE Diagnosticos", "Diagnosticos|"},
  };
  for (const auto& [change, named] : kCases) {
    SCOPED_TRACE(change);
    otherStation.run(change);
    user.open([] { IMPINFMEDPACIENTE(27, 1005, "", 7, Date(1, 2, 2024)); });
    // Declining the preview leaves the printer as the way out, which is why its jobs are checked.
    user.answer("Pre-Visualizar", "No").dismiss(std::string("No se pudo leer el archivo ") + named);
    EXPECT_TRUE(user.finished());
    EXPECT_THAT(user.printer.jobs, IsEmpty());
  }
}

}  // namespace
}  // namespace dialisis
