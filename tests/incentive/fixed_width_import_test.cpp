#include "incentive/imports.h"
#include "platform/system/disk.h"
#include "platform/system/spreadsheet.h"
#include "tests/incentive/fixture.h"
#include "tests/support/http_server.h"
#include "tests/support/writing_process.h"
#include "tests/support/zip.h"

namespace dialisis {
namespace {

// Every field has a value of its own, and the Kt/V is to be computed.
std::string lineOf(int affiliate) {
  return "03202400270000000000" + std::to_string(affiliate) + "050320240105" +
         "0335011200860046006550164501120000360004070000680001660853800609000390019608711009503000"
         "002400350000-+-3215032024";
}

// Positions count from 1.
std::string with(std::string line, int position, const std::string& text) {
  return line.replace(position - 1, text.size(), text);
}

class FixedWidthImport : public Incentive {
 protected:
  Operator& open() {
    return user.open([] { WINIMPORTMASIVAINC55(Date(1, 3, 2024), 27); });
  }
  Operator& import(const std::string& bytes) {
    writeBytes("marzo.txt", bytes);
    if (user.finished()) open();
    return user.type("Archivo:", "marzo.txt").press("Importar");
  }
  std::string stored(const std::string& columns) {
    return otherStation.value("SELECT " + columns + " FROM PROVLAB");
  }
};

TEST_F(FixedWidthImport, EveryFieldReachesItsColumn) {
  writeBytes("marzo.txt", lineOf(1001) + "  \r\n");
  const std::vector<std::string> outline = open().outline();
  ASSERT_GE(outline.size(), 2u);
  EXPECT_THAT(std::vector(outline.end() - 2, outline.end()),
              testing::ElementsAre("Button Salir", "Button Importar"));
  user.press("Importar").dismiss("Seleccione un archivo válido...");
  user.press("Buscar archivo").chooseFile(folder.path() + "/marzo.txt");
  EXPECT_THAT(user.sees("Archivo:"), testing::EndsWith("/MARZO.TXT"));
  user.press("Importar").dismiss("PROCESO FINALIZADO ...");

  EXPECT_EQ(stored("CodigoCentro, CodigoMutual, NROAFILIADO, NOMBREPAC, Periodo, FECHA"),
            "105|27|1001|ACUÑA, Ana|2024-03-01|2024-03-05");
  EXPECT_EQ(stored("Hematocrito, Hemoglobina, Calcemia, Fosfatemia, PesoSeco, Talla, UreaPre, "
                   "UreaPost, TiempoDialisis, PesoPre, PesoPost, round(KTV, 4)"),
            "33.5|11.2|8.6|4.6|65.5|165|120|36|4|70|68|1.4011");
  EXPECT_EQ(stored("Ferritina, Parathormona, Albumina, Colesterol, Ferremia, UreaPlasmatica, "
                   "UreaLiqDrenado, VolumenDrenado, UreaUrinaria, VolumenUrinario, Hbsag, AntiVHC, "
                   "AntiHIV, ListaEspera, TipoAccesoVascular, FechaAccesoVascular"),
            "853.8|609|3.9|196|87|110|95|3000|240|3500|-|+|-|3|2|2024-03-15");
}

TEST_F(FixedWidthImport, TheWorkCopyItselfCanBeChosen) {
  writeBytes("InterF55.txt", lineOf(1001));
  open().type("Archivo:", "INTERF55.TXT").press("Importar").dismiss("PROCESO FINALIZADO ...");
  EXPECT_EQ(stored("NROAFILIADO"), "1001");
  EXPECT_EQ(readBytes("InterF55.txt"), lineOf(1001));
}

TEST_F(FixedWidthImport, AcceptsBlanksLimitsAndOtherCentres) {
  const struct {
    int position;
    std::string text;
    const char* column;
    const char* value;
  } cases[] = {
      {37, "     ", "Hematocrito", "0"},
      {37, " 33  ", "Hematocrito", "33"},
      {37, "10000", "Hematocrito", "100"},
      {107, "0000", "Colesterol", "0"},
      {107, "  50", "Colesterol", "50"},
      {64, "0" + std::string(22, '0'), "KTV", "1.66"},
      {87, "????", "round(KTV, 1)", "1.4"},
      {70, "00100", "KTV", "0"},
      {25, "        ", "FECHA", ""},
      {21, "3001 5 320240007", "CodigoCentro, FECHA", "7|2024-03-05"},
  };
  for (const auto& [position, text, column, value] : cases) {
    SCOPED_TRACE(column);
    import(with(lineOf(1001), position, text)).dismiss("PROCESO FINALIZADO ...");
    EXPECT_EQ(stored(column), value);
    otherStation.run("DELETE FROM PROVLAB");
  }
}

TEST_F(FixedWidthImport, LineOfAnotherShapeOrOwnerAddsNothingAndCloses) {
  addResults(1003, "2024-03");
  const std::pair<std::string, const char*> cases[] = {
      {lineOf(1002) + "0", "El largo del registro Nro: 2 es de: 150 No respetando"},
      {with(lineOf(1002), 142, "        "), "El largo del registro Nro: 2 es de: 141 No"},
      {lineOf(3001), "Error al localizar Afiliado en base a los datos del registro nro: 2 "},
      {with(lineOf(1002), 1, "02"), "importar: 02/2024 no corresponde con el periodo de"},
      {with(lineOf(2001), 7, "0012"), "importar : 12 no corresponde con la cobertura de"},
      {lineOf(1003), "del periodo a procesar del paciente:  CASTRO, Celia ...EL PROCESO"},
      {with(lineOf(1002), 1, "13"), "nro. 2, posiciones 1-6 (Periodo): \"132024\" no es una fecha"},
      {with(lineOf(1002), 33, "01O5"), "posiciones 33-36 (Centro): \"01O5\" no es un número"},
      {lineOf(1001), "Error al agregar registro nro.: 2 ABORTANDO"},
  };
  for (const auto& [line, message] : cases) {
    SCOPED_TRACE(message);
    import(lineOf(1001) + "\n" + line + "\n").dismiss(message);
    EXPECT_TRUE(user.finished());
    EXPECT_EQ(stored("NROAFILIADO"), "1003");
  }
}

TEST_F(FixedWidthImport, WrongValueKeepsTheLinesBeforeItAndTheWindow) {
  const struct {
    int position;
    std::string text;
    std::string message;
  } cases[] = {
      {37, "10001", "Hematocrito fuera de rango, informado: 100.01 Rango correcto: <= 100 %"},
      {37, "-0150", "Hematocrito fuera de rango, informado: -1.5 "},
      {42, "0000", "Hemoglobina fuera de rango, informado: 0 Rango correcto: <= 20 g/dl"},
      {42, "2001xxxx", "Hemoglobina fuera de rango, informado: 20.01 "},
      {59, "25050", "Talla fuera de rango, informado: 251 Rango correcto: <= 250 cm"},
      {65, "00000", "Urea Pre-Diálisis fuera de rango, informado: 0 "},
      {64, "050001", "Urea Pre-Diálisis fuera de rango, informado: 500.01 "},
      {64, std::string(27, '0'), "KT/V no puede ser 0 (cero)"},
      {103, "1200", "Albumina fuera de rango, informado: 12 Rango correcto: <= 10 g/dl"},
      {107, "0049", "Colesterol fuera de rango, informado: 49 Rango correcto: 50-1000 mg/100ml"},
      {111, "101", "Ferremia fuera de rango, informado: 101 "},
      {130, "1000001", "Volumen Urinario fuera de rango, informado: 10000.01 "},
      {138, "\xD1", "Hep C(Anti VHC) fuera de rango, informado: Ñ Rango correcto: -/+ "},
      {140, "0", "Lista de Espera fuera de rango, informado: 0 Rango correcto: 1-6 "},
      {140, "7", "Lista de Espera fuera de rango, informado: 7 "},
      {141, "6", "Tipo Acceso Vascular fuera de rango, informado: 6 Rango correcto: 1-5 "},
      {142, "00000000", "Fecha Acceso Vascular fuera de rango, informado: 0"},
      {142, "16032024", "informado: " + std::to_string(Date(16, 3, 2024).number())},
      {25, "30022024", "nro. 2, posiciones 25-32 (Fecha del Informe): \"30022024\" no es una"},
      {46, "8.60", "Registro nro. 2, posiciones 46-49 (Calcemia): \"8.60\" no es un número"},
      {141, "x", "posición 141 (Tipo Acceso Vascular): \"x\" no es un número"},
  };
  for (const auto& [position, text, message] : cases) {
    SCOPED_TRACE(message);
    import(lineOf(1001) + "\n" + with(lineOf(1002), position, text) + "\n" + lineOf(1003));
    EXPECT_TRUE(user.dismiss(message).canUse("Importar"));
    EXPECT_THAT(otherStation.rows("SELECT NROAFILIADO FROM PROVLAB"), ElementsAre("1001"));
    otherStation.run("DELETE FROM PROVLAB");
  }
}

constexpr char kWorkbookAddress[] = "/actualizaciones/FORMATO55.xlsx";

// A real one, as the server keeps it.
std::string newerWorkbook() {
  const Spreadsheet layout{.title = "Formato", .columns = {{"Posición", Picture("@s10")}}};
  EXPECT_EQ(EcRptExport(layout, "nuevo.xlsx"), Code::Ok);
  return readBytes("nuevo.xlsx");
}

// The workbook with the compressed stream of its `part` cut to an empty final block, so that
// reading the part ends at once, well short of what the directory promises, and no CRC is summed.
std::string withPartEndingAtOnce(std::string workbook, std::string_view part) {
  const auto word = [&](size_t at) {
    return size_t(uint8_t(workbook[at])) | size_t(uint8_t(workbook[at + 1])) << 8;
  };
  for (size_t at = workbook.find("PK\x03\x04"); at != std::string::npos;
       at = workbook.find("PK\x03\x04", at + 4)) {
    if (workbook.compare(at + 30, part.size(), part) != 0) continue;
    EXPECT_EQ(word(at + 8), 8u) << "the part is not deflated";
    const size_t data = at + 30 + word(at + 26) + word(at + 28);
    workbook[data] = 0x03;
    workbook[data + 1] = 0x00;
    return workbook;
  }
  ADD_FAILURE() << "no part " << part;
  return workbook;
}

// The workbook with every name of `part` in its headers changed to `name`, of the same length.
std::string renamed(std::string workbook, std::string_view part, std::string_view name) {
  EXPECT_EQ(part.size(), name.size());
  int names = 0;
  for (size_t at = workbook.find(part); at != std::string::npos; at = workbook.find(part, at)) {
    workbook.replace(at, part.size(), name);
    ++names;
  }
  EXPECT_EQ(names, 2) << "the local header and the directory";
  return workbook;
}

TEST_F(FixedWidthImport, OnlyAWholeWorkbookReplacesTheOldOne) {
  const std::string address = kWorkbookAddress;
  const auto expectFailure = [&](const std::string& cause) {
    user.press("Descargar Archivo").dismiss("Error al descargar archivo... |" + cause);
    EXPECT_EQ(readBytes("FORMATO55.xlsx"), "older");
  };
  const std::string workbook = newerWorkbook();
  writeBytes("FORMATO55.xlsx", "older");
  open();
  expectFailure("Falta indicar Servidor");
  {
    HttpServer server;
    writeBytes("dialisis.ini", "[Actualizaciones]\nServidor=" + server.url() + "\n");
    expectFailure("El servidor no tiene el archivo");
    server.serveCutShort(address, workbook);
    expectFailure("La descarga quedó incompleta");

    // What a server may answer with a success of its own: a page, half a file, damaged ones.
    // A whole run of bytes, since a single one may fall on a header's date, which no sum covers;
    // the workbook holds the time it was made, so where its middle falls changes from run to run.
    std::string damaged = workbook;
    for (size_t at = damaged.size() / 2 - 128; at < damaged.size() / 2 + 128; ++at)
      damaged[at] ^= 0x55;
    // And a bomb: a small archive whose entries all share one stream that inflates to 200 MiB.
    std::vector<std::pair<size_t, std::string>> sameData;
    for (int alias = 0; alias < 200; ++alias) {
      sameData.emplace_back(2, "xl/media/img" + std::to_string(1000 + alias).substr(1) + ".bin");
    }
    std::vector<ZipPart> bomb = workbookParts();
    bomb.push_back({.name = "xl/media/image.bin", .zeros = 1 << 20});
    for (const std::string& notAWorkbook :
         {std::string("<html>Aviso</html>"), workbook.substr(0, workbook.size() / 2), damaged,
          withPartEndingAtOnce(workbook, "xl/workbook.xml"),
          renamed(workbook, "xl/workbook.xml", "xl/workbooq.xml"), zipArchive(workbookParts("no")),
          zipArchive(bomb, sameData)}) {
      server.serve(address, notAWorkbook);
      expectFailure("El archivo no es un libro de Excel (.xlsx)");
    }
    server.serveZerosWithoutEnd(address);
    expectFailure("El archivo del servidor es más grande que cualquiera de su clase");

    server.serve(address, workbook);
    user.press("Descargar Archivo");
    user.dismiss("Se ha descargado en:  " + folder.path() +
                 " un archivo de nombre: FORMATO55.xlsx");
    EXPECT_EQ(readBytes("FORMATO55.xlsx"), workbook);
  }
  writeBytes("FORMATO55.xlsx", "older");
  expectFailure("No se pudo conectar con el servidor");
}

TEST_F(FixedWidthImport, AFailedWriteIsToldOnlyWhenTheWorkbookStays) {
  HttpServer server;
  server.serve(kWorkbookAddress, newerWorkbook());
  writeBytes("dialisis.ini", "[Actualizaciones]\nServidor=" + server.url() + "\n");
  writeBytes("FORMATO55.xlsx", "older");
  failEachWrite(user, otherStation,
                {.start = [&] { open(); },
                 .act = [&] { user.press("Descargar Archivo"); },
                 .successes = {"Se ha descargado en:"},
                 .paths = {"FORMATO55.xlsx"}});
}

}  // namespace
}  // namespace dialisis
