/*
 * Checks how command-line words become a session: which folder and centre hold, what starting
 * clears away, which words are refused, and how words turn into a procedure's arguments. The
 * session tests first build a DataFolder and write into it by relative paths; what startSession
 * did then shows partly in the returned Session, partly in GLO and the current folder. The last
 * test needs no session, as bindArguments works on the words alone.
 */
#include "host/session.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/dictionary/globals.h"
#include "platform/system/disk.h"
#include "tests/support/folder.h"
#include "tests/support/other_station.h"

namespace dialisis {
namespace {

using testing::HasSubstr;
using Line = std::vector<std::string>;

TEST(CommandLine, SetsTheFolderAndTheCentreAndTheLastOptionHolds) {
  DataFolder folder;
  writeBytes("dialisis.ini", "[General]\r\nCentro=7\r\n");
  OtherStation().run("INSERT INTO Centros (Codigo, Nombre) VALUES (7, 'Renal del Sur')");
  // Moves away from the data folder, so that currentFolder can match folder.path() below only if
  // startSession went back there.
  ASSERT_EQ(setCurrentFolder("/"), Code::Ok);

  // The second --datos replaces the first, so /nada raises no problem. Without --centro, centre 7
  // comes from dialisis.ini and its name from the row in Centros.
  EXPECT_EQ(startSession(Line{"--datos", "/nada", "--datos", folder.path()}).centre,
            "Centro 7 · Renal del Sur");
  EXPECT_EQ(GLO.PathArchivos, folder.path());
  EXPECT_EQ(currentFolder(), folder.path());
  EXPECT_EQ(GLO.Cuenta, 7);

  // 105 beats both the earlier 3 and the 7 of dialisis.ini; with no row added for it, it shows
  // without a name.
  EXPECT_EQ(startSession(Line{"--centro", "3", "--centro", "105"}).centre, "Centro 105");
  EXPECT_EQ(GLO.Cuenta, 105);
}

TEST(CommandLine, StartingRemovesWhatInterruptedReplacementsLeft) {
  DataFolder folder;
  ASSERT_EQ(makeFolder("PAMI/2024"), Code::Ok);
  for (const char* path : {".nuevo-17", ".nuevo-17-journal", "PAMI/.nuevo-18",
                           "PAMI/.nuevo-18.en-uso", "PAMI/2024/.nuevo-19"}) {
    writeBytes(path, "left by a station that was killed");
  }
  // Has the prefix but no number after it, so the cleaning must leave it alone.
  writeBytes("PAMI/.nuevo-de-otro", "not a side file");
  startSession(Line{"--datos", folder.path(), "--centro", "105"});
  // The cleaning covers the data folder and the folders directly in it; PAMI/2024 lies one level
  // deeper.
  for (const char* path :
       {".nuevo-17", ".nuevo-17-journal", "PAMI/.nuevo-18", "PAMI/.nuevo-18.en-uso"})
    EXPECT_FALSE(std::filesystem::exists(path)) << path;
  EXPECT_TRUE(fileExists("PAMI/.nuevo-de-otro"));
  EXPECT_TRUE(fileExists("PAMI/2024/.nuevo-19")) << "left for the next replacement there";
}

TEST(CommandLine, SaysWhyItCannotStart) {
  DataFolder folder;
  // misused tells wrong words from a folder or centre that is not there. The rows that name a
  // procedure give no centre either, yet the words are what must be reported.
  const struct {
    Line words;
    const char* problem;
    bool misused;
  } cases[] = {
      {{"--datos", "nada"}, "No existe la carpeta de datos", false},
      {{}, "No se indicó el centro", false},
      {{"--datos"}, "Falta la carpeta después de --datos.\nUso: dialisis [--datos", true},
      {{"--centro"}, "Falta el número de centro después de --centro.", true},
      {{"--centro", "70000"},
       "--centro no puede ser \"70000\": debe ser un número entero de 1",
       true},
      {{"--centro", "0"}, "--centro no puede ser \"0\"", true},
      {{"--centro", "-5"}, "--centro no puede ser \"-5\"", true},
      {{"--centro", "-0"}, "--centro no puede ser \"-0\"", true},
      {{"--otra", "1"}, "No existe la opción --otra.", true},
      {{"abort"}, "no tiene el procedimiento", true},
      {{"UPDIAGNOSTICOS"}, "solo se abre desde", true},
      {{"BROWSECAUSAS", "1"}, "Sobra un argumento: \"1\".\nUso: dialisis BROWSECAUSAS", true},
      {{"WINLEER", "1", "2"}, "Sobran argumentos: \"1\" \"2\".\nUso: dialisis WINLEER", true},
      // Nothing in the program asks for its period and insurer.
      {{"WINIMPORTMASIVAINC55"},
       "Faltan argumentos: PERIODO COBERTURA.\nUso: dialisis WINIMPORTMASIVAINC55 PERIODO COBERTURA",
       true},
      {{"VSG", "105"}, "Falta un argumento: AFILIADO.", true},
      {{"IMPDECJB", "03/2026", "27"}, "Sobra un argumento: \"27\".", true},
      {{"IMPDECJB", "13/2026"},
       "PERIODO no puede ser \"13/2026\": debe ser una fecha dd/mm/aaaa, o mm/aaaa por el primer "
       "día del mes.\nUso: dialisis IMPDECJB PERIODO",
       true},
      {{"IMPINC55EXCEL", "03/2026", "27x"},
       "COBERTURA no puede ser \"27x\": debe ser un número entero de 0 a 32767.",
       true},
      {{"VSG", "105", "1.5"},
       "AFILIADO no puede ser \"1.5\": debe ser un número entero de hasta 15 cifras.",
       true},
      {{"WINALERTA", "256"},
       "SEROLOGIA no puede ser \"256\": debe ser un número entero de 0 a 255",
       true},
      {{"IMPINFMEDPACIENTE", "27", "1", "", "105", "31/02/2026"}, "PERIODO no puede ser", true},
  };
  for (const auto& [words, problem, misused] : cases) {
    const Session session = startSession(words);
    EXPECT_THAT(session.problem, HasSubstr(problem));
    EXPECT_EQ(session.misused, misused) << problem;
  }
}

// What receive was last called with. The letter is kept as a string, a copy that does not depend
// on the caller's pointer.
std::tuple<int16_t, double, std::string, Date> received;

void receive(int16_t insurer, double affiliate, const char* letter, Date period) {
  received = {insurer, affiliate, letter, period};
}

TEST(CommandLine, PassesArgumentsOnlyWhenAllOfThemFit) {
  // Fifteen digits is the longest number accepted, and a double still holds it exactly. A month
  // alone, as in 03/2024, becomes its first day.
  bindArguments(receive, Line{"27", "150123456789012", "Ñ", "15/03/2024"})();
  EXPECT_EQ(received, std::tuple(27, 150123456789012.0, "Ñ", Date(15, 3, 2024)));
  bindArguments(receive, Line{"27", "1", "", "03/2024"})();
  EXPECT_EQ(received, std::tuple(27, 1.0, "", Date(1, 3, 2024)));

  // Each list spoils the good one in a single way: a word too few or too many, or one that does
  // not fit its type. An empty word passes as text but not as a number or a date. A refusal gives
  // nothing to call.
  for (const Line& words : {Line{"27", "1", ""},
                            {"27", "1", "", "03/2024", "5"},
                            {"27x", "1", "", "03/2024"},
                            {"", "1", "", "03/2024"},
                            {"27", "1.5", "", "03/2024"},
                            {"27", "1234567890123456", "", "03/2024"},
                            {"27", "1", "", "30/02/2024"},
                            {"27", "1", "", ""}}) {
    EXPECT_FALSE(bindArguments(receive, words)) << testing::PrintToString(words);
  }
}

}  // namespace
}  // namespace dialisis
