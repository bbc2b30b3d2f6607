#include "incentive/emulation.h"

#include <filesystem>

#include "incentive/emulation_analysis.h"
#include "platform/data/line_file.h"
#include "platform/system/disk.h"
#include "platform/system/faults.h"
#include "tests/incentive/fixture.h"

namespace dialisis {
namespace {

using Services = std::vector<std::pair<std::string, int>>;

EmulationAnalysis::Lines analysisOf(const std::vector<std::string>& lines) {
  EmulationAnalysis analysis;
  for (const std::string& line : lines) analysis.take(line);
  return analysis.lines();
}

EmulationAnalysis::Lines analysisOfServices(const Services& services) {
  std::vector<std::string> lines;
  for (const auto& [code, count] : services) lines.insert(lines.end(), count, ";;;0;1;" + code);
  return analysisOf(lines);
}

TEST(EmulationLines, HeaderIsTheLineAfterAnEarlyMarkerOrElseTheThird) {
  const std::string start = "30-00000105-0;;01/03/2024;03-24;";
  const auto header = [](const std::string& name) {
    return "CENTRO: 30-00000105-0 //  " + name +
           " // Fecha Presentación: 01/03/2024 // Periodo Presentación: 03-24";
  };
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"CABECERA  ", start + "Diálisis Sur  ;x", start + "Otro"}, header("Diálisis Sur")},
      {{"CABECERA", start + ";x"}, header("")},
      {{"CABECERA", start + std::string(69, 'N') + ";"}, header(std::string(68, 'N'))},
      {{" CABECERA", start + "Segunda", start + "Tercera"}, header("Tercera")},
      {{"", "CABECERA", start},
       "CENTRO: CABECERA      //   // Fecha Presentación:            // Periodo Presentación:"},
      {{"", "", "CABECERA", start}, ""},
  };
  for (const auto& [lines, expected] : cases) EXPECT_EQ(analysisOf(lines).front(), expected);
}

TEST(EmulationLines, CountsPatientsAndEachCodeOnItsOwnLine) {
  EXPECT_EQ(analysisOf({"PRESTACIONES"})[1], "");
  EXPECT_EQ(analysisOf({"AFILIADO", "PRESTACIONES", "x"})[1], "Total Pacientes Pre-Emulados : 0");

  const auto lines = analysisOfServices({{"270210", 1}, {"270212;x", 2}, {"270240", 4}});
  EXPECT_EQ(lines[7], "Total Código: 270210/11/12 por AV Definitivo (SOLO AL INGRESO) : 3");
  EXPECT_EQ(lines[12], "Total Código: 270240 - Pacientes EN TRÁNSITO Pre-Emulados : 4");
  EXPECT_EQ(std::ranges::count(lines, ""), 17);
  EXPECT_EQ(analysisOf({";;;0;12;270222"})[14], "");
}

TEST(EmulationLines, ThreeGoalsMetUnroundedGiveThePositiveVerdict) {
  const auto withAlbumin = [](int patients) {
    return analysisOfServices({{"270204", 24'000},
                               {"270205", 500},
                               {"270206", 300},
                               {"270207", 200},
                               {"270307", patients},
                               {"270208", 16'000},
                               {"270209", 250},
                               {"270325", 12'500}});
  };
  const auto lines = withAlbumin(17'499);
  EXPECT_EQ(lines[20], "PORCENTAJE DE PACIENTES CON ALBUMINA >= 3.5 GR/DL:   70,00 %");
  EXPECT_THAT(lines[22], testing::EndsWith("DEFINITIVO:   65,00 %"));
  EXPECT_THAT(lines[24], testing::EndsWith("NEGATIVO"));
  EXPECT_THAT(withAlbumin(17'500)[24], testing::EndsWith("POSITIVO"));

  const auto noBase = analysisOfServices({{"270307", 1}, {"270302", 1}, {"270325", 1}});
  EXPECT_THAT(noBase[21], testing::EndsWith("GR/DL:    0,00 %"));
  EXPECT_THAT(noBase[24], testing::EndsWith("NEGATIVO"));
}

class Emulation : public Incentive {
 protected:
  Operator& analyse(const std::string& bytes) {
    writeBytes("Emula.txt", bytes);
    return user.type("Archivo Emulación:", "Emula.txt").press("Procesar Información");
  }
  Operator& rectify(const std::string& path, const std::string& bytes) {
    writeBytes(path, bytes);
    if (user.finished()) user.open(RECTIFICARCODIGO);
    return user.type("Ubicación Archivo Pre-Emulación:", path).press("Procesar");
  }
};

TEST_F(Emulation, TheWorkCopyItselfCanBeAnalysed) {
  ASSERT_EQ(makeFolder("CtrlEmu"), Code::Ok);
  writeBytes("CtrlEmu/CtEmula.txt", ";;;0;1;270205\r\n");
  user.open(ANALIZAEMULA).type("Archivo Emulación:", "CtrlEmu/CtEmula.txt");
  user.press("Procesar Información");
  EXPECT_TRUE(user.seesText("Total Código: 270205 - Pacientes DPCA Pre-Emulados : 1"));
  EXPECT_EQ(readBytes("CtrlEmu/CtEmula.txt"), ";;;0;1;270205\r\n");
}

TEST_F(Emulation, FailedAnalysisLeavesTheLastOneOnScreenAndOnPaper) {
  user.open(ANALIZAEMULA).press("Procesar Información").dismiss("ARCHIVO INEXISTENTE ....");
  EXPECT_FALSE(user.seesText("Imprimir"));
  analyse(";;;0;1;270205");
  analyse(
      "CABECERA\r\n30-00000105-0;;01/03/2024;03-24;Di\xE1lisis Sur;\r\nAFILIADO\r\nAna\r\n"
      "PRESTACIONES\r\n;;;0;1;270204;1\r\n;;;0;1;270302");

  analyse(";;;0;1;270206\n" + std::string(LineFile::kLongestLine + 1, 'x'));
  user.dismiss("No se pudo leer el archivo... abortando|Línea demasiado larga");
  failDiskWrite(1);
  analyse(";;;0;1;270206").dismiss("No se pudo copiar el archivo... abortando|No queda espacio");
  InUse elsewhere;
  ASSERT_EQ(elsewhere.acquire("CtrlEmu/CtEmula.txt", InUse::Shared), Code::Ok);
  analyse(";;;0;1;270206").dismiss("El archivo está siendo utilizado (Paso 1)... abortando ");

  EXPECT_TRUE(user.seesText("Total Código: 270204 - Pacientes HD Pre-Emulados : 1"));
  EXPECT_FALSE(user.seesText("270205") || user.seesText("270206"));
  EXPECT_TRUE(user.showTab("Continuación").seesText("HEMOGLOBINA >= 10 GR/DL:  100,00 %"));
  user.press("Imprimir").answer("Desea Pre-Visualizar", "Yes");
  EXPECT_THAT(
      user.previewedPages(),
      ElementsAre(testing::AllOf(HasSubstr("Diálisis Sur // Fecha Presentación: 01/03/2024"),
                                 HasSubstr("Pre-Emulados : 1\nTotal Código: 270204 - Pacientes HD"),
                                 HasSubstr("INCENTIVOS: NEGATIVO\nAclaración:"),
                                 HasSubstr("Impreso: 15/03/2024"))));
}

TEST_F(Emulation, RectificationReadsAsEightLinesAndTabsToSalirBeforeProcesar) {
  user.open(RECTIFICARCODIGO);
  std::vector<std::string> texts;
  for (const std::string& shown : user.outline()) {
    if (!shown.starts_with("Label ") && !shown.starts_with("Group ")) continue;
    texts.push_back(shown.substr(0, shown.find(' ', shown.find(' ') + 1)));
  }
  EXPECT_THAT(texts, ElementsAre("Label Este", "Label RECTIFICADOS", "Label Los", "Label 1.",
                                 "Label 2.", "Label 3.", "Label 4.", "Label 5."));
  std::vector<std::string> visited = {user.focused()};
  for (int i = 0; i < 4; ++i) visited.push_back(user.key(KeyCode::Tab).focused());
  EXPECT_THAT(visited, ElementsAre("Ubicación Archivo Pre-Emulación:", "Buscar archivo", "Salir",
                                   "Procesar", "Ubicación Archivo Pre-Emulación:"));
}

TEST_F(Emulation, RectificationChangesOnlyTheTwoCodes) {
  std::string everyByte;
  for (int byte = 0; byte < 256; ++byte) everyByte += byte == '\r' || byte == '\n' ? '.' : byte;
  const std::string rest = "9;" + everyByte + everyByte + everyByte;
  const std::string untouched = " ;;;0;12;270224\r\n\r\n;;;0;1;270222;;;0;12;270221\r\n";
  ASSERT_EQ(makeFolder("enviados"), Code::Ok);
  rectify("enviados/Emula marzo.txt",
          ";;;0;12;270224" + rest + "  \n" + untouched + ";;;0;12;270221");
  user.dismiss("Registros Leídos:  5||Registros Procesados: 5||Registros Corregidos: 2");
  user.dismiss(folder.path() + "/RECTIFICADOS|Bajo el nombre: Emulamarzo.txt");
  EXPECT_EQ(readBytes("RECTIFICADOS/Emulamarzo.txt"),
            ";;;0;1;270222" + rest + "\r\n" + untouched + ";;;0;1;270220\r\n");

  const std::string lastFifty = std::string(46, 'n') + ".txt";
  rectify("Emula" + lastFifty, "x").dismiss("Leídos:  1|").dismiss("nombre: " + lastFifty);
  EXPECT_EQ(readBytes("RECTIFICADOS/" + lastFifty), "x\r\n");
  EXPECT_EQ(rectify("Vacio.txt", "").message(), "");
  EXPECT_FALSE(fileExists("RECTIFICADOS/Vacio.txt"));
}

TEST_F(Emulation, EitherWorkFileCanBeRectified) {
  for (const std::string name : {"Anexo.txt", "Anexo1.txt"}) {
    rectify(name, ";;;0;12;270221;1\r\n").dismiss("Corregidos: 1").dismiss("nombre: " + name);
    EXPECT_EQ(readBytes("RECTIFICADOS/" + name), ";;;0;1;270220;1\r\n");
  }
}

// Anyone who may write in the shared folder may leave a link at the name, to a file of another's.
TEST_F(Emulation, ALinkLeftAtTheNewFilesNameIsReplacedAndNotWhatItPointsTo) {
  ASSERT_EQ(makeFolder("RECTIFICADOS"), Code::Ok);
  writeBytes("suyo.txt", "theirs");
  std::filesystem::create_symlink(folder.path() + "/suyo.txt", "RECTIFICADOS/Emula105.txt");
  rectify("Emula105.txt", ";;;0;12;270221;1\r\n").dismiss("Corregidos: 1");
  user.dismiss(folder.path() + "/RECTIFICADOS|Bajo el nombre: Emula105.txt");
  EXPECT_EQ(readBytes("suyo.txt"), "theirs");
  EXPECT_FALSE(std::filesystem::is_symlink("RECTIFICADOS/Emula105.txt"));
  EXPECT_EQ(readBytes("RECTIFICADOS/Emula105.txt"), ";;;0;1;270220;1\r\n");
}

TEST_F(Emulation, FailedRectificationSaysSoAndKeepsTheOlderFile) {
  rectify("Emula.txt", "older").dismiss("PROCESO FINALIZADO").dismiss("Bajo el nombre");
  failDiskWrite(1);
  rectify("Emula.txt", "newer").dismiss("No se pudo copiar el archivo a procesar|No queda espacio");

  user.press("Procesar");
  failDiskWrite(1);
  user.dismiss("PROCESO FINALIZADO").dismiss("ERROR AL GENERAR NUEVO ARCHIVO DE PRE-EMULACIÓN..");

  for (const std::string name : {"ANEXO.TXT", "ANEXO1.TXT"}) {
    InUse elsewhere;
    ASSERT_EQ(elsewhere.acquire(name, InUse::Shared), Code::Ok);
    EXPECT_TRUE(rectify("Emula.txt", "newer").dismiss("(" + name + ")").finished());
  }
  EXPECT_EQ(readBytes("RECTIFICADOS/Emula.txt"), "older\r\n");
}

}  // namespace
}  // namespace dialisis
