/*
 * Imports laboratory results from a semicolon-separated text file and checks what reaches the
 * PROVLAB table, or that nothing does. Most tests build a valid line, change one field, write the
 * file, run the import window on it and then read the table through a second station. A run is all
 * or nothing: a rejected line also removes the good lines before it and closes the window. The
 * last test covers the window and the printed page that describe the layout.
 */
#include "incentive/imports.h"
#include "incentive/results.h"
#include "platform/data/line_file.h"
#include "platform/dictionary/incentives.h"
#include "platform/system/disk.h"
#include "tests/incentive/fixture.h"

namespace dialisis {
namespace {

constexpr char kProcess[] = "Procesar Información";

// Every field has a value of its own.
std::string lineOf(int affiliate) {
  // Gives 34 fields, with no semicolon after the last and no line end, so callers add their own
  // separators.
  return "105;27;" + std::to_string(affiliate) +
         ";032024;05032024;11.20;4.60;3.90;1.46;-;+;-;2;02012022;7;33;8.60;65;164.5;129;23;4;68.20;"
         "65.10;853.80;609;196;87.30;110;95;3000;240;3500;187.10";
}

// Fields count from 1.
std::string withField(std::string line, int field, const std::string& text) {
  // For field 6 the loop passes five semicolons and stops at the start of the sixth value. The
  // last field has no semicolon after it, so the count becomes huge and replace stops at the end
  // of the line. The field must exist: past the last one, npos + 1 wraps to 0 and field 1 would be
  // replaced.
  size_t first = 0;
  while (--field > 0) first = line.find(';', first) + 1;
  return line.replace(first, line.find(';', first) - first, text);
}

class SemicolonImport : public Incentive {
 protected:
  Operator& process(const std::string& bytes) {
    writeBytes("marzo.txt", bytes);
    // A window left open by an earlier call is used again, which lets a test process several files
    // in a row. After a failure has closed it, a new one is opened.
    if (user.finished()) user.open(IMPMASIVAINCENTIVOS);
    return user.type("Periodo:", "03/2024")
        .type("Archivo a importar:", "marzo.txt")
        .press(kProcess);
  }
  // The text goes straight into the SELECT, so it may be a list of columns or an aggregate such as
  // count(*). There is no WHERE: a test that compares column values needs a single row in the
  // table.
  std::string stored(const std::string& columns) {
    return otherStation.value("SELECT " + columns + " FROM PROVLAB");
  }
};

TEST_F(SemicolonImport, FromTheBrowseEveryFieldReachesItsColumn) {
  writeBytes("marzo.txt", lineOf(1001) + "\r\n");
  user.open(BROWSEINC).press("Importación Masiva Resultados");
  EXPECT_EQ(user.sees("Nombre Centro"), "Centro Renal del Sur");
  EXPECT_EQ(user.sees("Nombre Cobertura"), "PAMI");
  user.press(kProcess).dismiss("Ingrese el periodo sobre el cual");
  EXPECT_EQ(user.focused(), "Periodo:");
  user.type("Periodo:", "03/2024").press(kProcess).dismiss("Por favor especifique el archivo");
  user.press("Buscar archivo").chooseFile(folder.path() + "/marzo.txt");
  user.press(kProcess).dismiss("Se procesaron : 1 registros").press("Salir");

  // The browse shows the new row as soon as the import window is left, without being opened again.
  EXPECT_THAT(user.rows(), ElementsAre("27|03/2024|05/03/2024|1001|ACUÑA, Ana"));
  EXPECT_EQ(stored("CodigoCentro, Hemoglobina, Fosfatemia, Albumina, KTV, Hbsag, AntiVHC, AntiHIV, "
                   "TipoAccesoVascular, FechaAccesoVascular, ListaEspera"),
            "105|11.2|4.6|3.9|1.46|-|+|-|2|2022-01-02|7");
  // Talla holds whole numbers, so 164.5 from the file is stored as 165.
  EXPECT_EQ(stored("Hematocrito, Calcemia, PesoSeco, Talla, UreaPre, UreaPost, TiempoDialisis, "
                   "PesoPre, PesoPost, Ferritina, Parathormona, Colesterol, Ferremia, "
                   "UreaPlasmatica, UreaLiqDrenado, VolumenDrenado, UreaUrinaria, VolumenUrinario, "
                   "AntiHbsag"),
            "33|8.6|65|165|129|23|4|68.2|65.1|853.8|609|196|87.3|110|95|3000|240|3500|187.1");
}

TEST_F(SemicolonImport, AcceptsShortAndLooseLines) {
  // Ends after field 13 with its semicolon. A value that follows counts only if it is closed in
  // turn: "7;" stores 7, while a bare "7" at the end of a short line is dropped and leaves 0.
  // Field 34 is read without a closing semicolon, and anything after it is ignored.
  const std::string start = "105;27;1001;032024;05032024;11.20;4.60;3.90;1.46;-;-;-;2;";
  const struct {
    std::string line;
    const char* column;
    const char* value;
  } cases[] = {
      {start, "FechaAccesoVascular", ""},
      {start + "02012022;7;", "ListaEspera", "7"},
      {start + "02012022;7", "ListaEspera", "0"},
      {withField(lineOf(1001), 6, " 9 0 "), "Hemoglobina", "90"},
      {withField(lineOf(1001), 6, ""), "Hemoglobina", "0"},
      {withField(lineOf(1001), 10, "+ (reactivo)"), "Hbsag", "+"},
      {withField(lineOf(1001), 14, "00000000"), "FechaAccesoVascular", ""},
      {withField(lineOf(1001), 34, "18;7;x"), "AntiHbsag", "18"},
      {withField(lineOf(1001), 34, "00001234.5"), "AntiHbsag", "1234.5"},
  };
  for (const auto& [line, column, value] : cases) {
    SCOPED_TRACE(line);
    process(line).dismiss("Se procesaron : 1 registros");
    EXPECT_EQ(stored(column), value);
    // Each case imports the same patient and period, which would be refused as a duplicate if the
    // row stayed.
    otherStation.run("DELETE FROM PROVLAB");
  }
}

TEST_F(SemicolonImport, CountsBlankLinesAndLeavesNothingOfOneLineInTheNext) {
  process("").dismiss("SIN REGISTROS PARA PROCESAR .... ");
  // Five lines are read: three with data, one empty and one with only spaces. The line of 1002
  // stops at an unclosed 99, which is therefore not judged as a date. Its Talla must be 0, not the
  // 165 of the line before.
  process(lineOf(1001) + "\n\n  \r\n105;27;1002;032024;31032024;;;;;-;-;-;1;99\n" + lineOf(1003))
      .dismiss("Se procesaron : 5 registros");
  EXPECT_EQ(user.sees("Registros Leídos:"), "5");
  EXPECT_THAT(otherStation.rows("SELECT NROAFILIADO, Talla FROM PROVLAB ORDER BY 1"),
              ElementsAre("1001|165", "1002|0", "1003|165"));
}

TEST_F(SemicolonImport, OneBadLineUndoesTheWholeFile) {
  // The field is replaced in the second of three data lines. 65641 is 65536 + 105, so cut to 16
  // bits it would pass for the centre's own code. The byte D1 is Ñ in a single-byte character set
  // and must appear as that letter in the message.
  const struct {
    int field;
    std::string text;
    const char* message;
  } cases[] = {
      {1, "7", "del Centro es: 105 mientras que el código del registro del archivo es: 7|ABORT"},
      {2, "12", "cobertura es: 27 mientras que el código de la cobertura del registro"},
      {10, "N", "Hepatitis B debe ser: - ó +, mientras que el informado es: N|AFI.NRO: 1002"},
      {11, "", "Hepatitis C debe ser: - ó +, mientras que el informado es: |AFI.NRO: 1002"},
      {12, "\xD1", "HIV debe ser: - ó +, mientras que el informado es: Ñ|"},
      {4, "022024", "02/2024  no coincide con el periodo indicado de importación: 03/2024|"},
      {5, "05032023", "fecha de los resultados: 05/03/2023|AFI.NRO: 1002|ABORTANDO"},
      {3, "3001", "no corresponde a paciente alguno del Centro indicado ...|AFI.NRO: 3001"},
      {13, "0", "Acceso Vascular inexistente:  0 |"},
      {13, "6", "Acceso Vascular inexistente:  6 |"},
      {15, "3", "Lista de Espera inexistente:  3 |"},
      {6, "alta", "Registro nro. 3, campo 6 (Hemoglobina): \"alta\" no es un número"},
      {31, "3,500", "campo 31 (Volumen Drenado): \"3,500\" no es un número"},
      {13, "1.5", "campo 13 (Acceso Vascular): \"1.5\" no es un número entero"},
      {25, "100000", "campo 25 (Ferritina): \"100000\" no cabe en el campo"},
      {1, "65641", "campo 1 (Código del Centro): \"65641\" no cabe en el campo"},
      {9, std::string(400, '9'), "campo 9 (Kt/v): \"99999999999999999999...\" no cabe en el campo"},
      {14, "31042022", "campo 14 (Fecha del Acceso Vascular): \"31042022\" no es una fecha"},
      {4, "132024", "campo 4 (Periodo): \"132024\" no es una fecha"},
      {34, std::string(LineFile::kLongestLine, '1'),
       "No se pudo leer el archivo marzo.txt|Línea demasiado larga"},
  };
  for (const auto& [field, text, message] : cases) {
    SCOPED_TRACE(message);
    // The blank line counts too, so the bad line is record 3 in the messages. The good line before
    // it shows that work already done is undone.
    process(lineOf(1001) + "\n\n" + withField(lineOf(1002), field, text) + "\n" + lineOf(1003));
    user.dismiss(message).dismiss("El proceso abortará..");
    EXPECT_TRUE(user.finished());
    EXPECT_EQ(stored("count(*)"), "0");
  }
}

TEST_F(SemicolonImport, PatientAlreadyRecordedUndoesTheWholeFile) {
  addResults(1002, "2024-03");
  process(lineOf(1001) + "\n" + lineOf(1002));
  user.dismiss("Nro.Afiliado: 1002 sobre el periodo |indicado yá se encuentre registrado");
  user.dismiss("Error de Transacción:  Clave duplicada");
  EXPECT_TRUE(user.finished());
  // Only the result stored beforehand remains; 1001, which came first in the file, has been
  // undone.
  EXPECT_EQ(stored("NROAFILIADO"), "1002");
}

TEST_F(SemicolonImport, WaitsForTheWorkCopyButNotForTheResults) {
  InUse elsewhere;
  ASSERT_EQ(elsewhere.acquire("PADC1.TXT", InUse::Shared), Code::Ok);
  // A work copy held elsewhere stops the run but keeps the window and its entries, so pressing the
  // button again is enough. A locked results table closes the window.
  process(lineOf(1001)).dismiss("Error al remover TXT de procesos... abortando");
  elsewhere.release();

  otherStation.lock(PROVLAB);
  user.press(kProcess).dismiss("Error al loguear Tablas").dismiss("Error de Transacción:  ");
  EXPECT_TRUE(user.finished());
}

TEST_F(SemicolonImport, TheWorkCopyItselfCanBeChosen) {
  writeBytes("PADC1.TXT", lineOf(1001));
  user.open(IMPMASIVAINCENTIVOS).type("Periodo:", "03/2024");
  user.type("Archivo a importar:", "padc1.txt").press(kProcess).dismiss("Se procesaron : 1");
  // The name matches whatever its case. As source and work copy are the same file here, it must
  // not be removed before it is read.
  EXPECT_EQ(readBytes("PADC1.TXT"), lineOf(1001));
}

TEST_F(SemicolonImport, DescribesItsLayoutOnScreenAndOnOnePage) {
  // Looks up the innermost window at each call, because the windows change during the test.
  const auto width = [&] { return user.innermost<WindowView>()->width; };
  user.open(IMPMASIVAINCENTIVOS).press("Formato Archivo Importación");
  EXPECT_TRUE(user.seesText("Lista de Espera"));
  EXPECT_FALSE(user.seesText("Anti Hbsag"));
  EXPECT_EQ(width(), 399);
  // The window and the page word the fields each in their own way.
  EXPECT_TRUE(user.seesText("Numérico (Unidad de medida: g/dl)"));
  EXPECT_FALSE(user.seesText("6. Hemoglobina"));
  user.press("Otros Items");
  EXPECT_EQ(width(), 571);
  // Waits 1000 seconds to show that this notice does not time out; a click closes it.
  user.press("MUY IMPORTANTE !!!").wait(100'000);
  EXPECT_TRUE(user.seesText("SOLO SE PUEDEN OMITIR CAMPOS AL FINAL DEL REGISTRO"));
  user.key(KeyCode::LeftClick);
  EXPECT_TRUE(user.seesText("Anti Hbsag"));
  EXPECT_FALSE(user.seesText("100pcg/dl"));

  user.press("Imprimir").answer("Desea Pre-Visualizar", "Yes");
  EXPECT_THAT(
      user.previewedPages(),
      ElementsAre(testing::AllOf(
          testing::StartsWith("Centro Renal del Sur"), HasSubstr("6. Hemoglobina: Numérico (g/dl)"),
          HasSubstr("26. Parathormona Numérico (100pcg/dl)"), HasSubstr("3500;187.10"))));
  EXPECT_FALSE(user.closePreview().press("Otros Items").seesText("Anti Hbsag"));
  EXPECT_EQ(width(), 399);
}

}  // namespace
}  // namespace dialisis
