/*
 * Checks how the monthly sheet is opened in a spreadsheet program whose path is kept in the table
 * PathExcel. The fixture swaps the program starter for one that records each command and reports
 * success, so a test can compare the exact program and argument. The failure test takes that
 * recorder out to see real starts fail, then puts it back to show that nothing was started.
 */
#include "clinical/session_sheet.h"

#include <filesystem>

#include "platform/dictionary/spreadsheet_program.h"
#include "platform/system/disk.h"
#include "platform/system/programs.h"
#include "tests/support/station.h"

namespace dialisis {
namespace {

class SessionSheet : public Station {
 protected:
  SessionSheet() {
    setProgramStarter([this](const Command& command) {
      started.push_back(command);
      return succeed();
    });
  }
  // The starter captures this fixture, so it has to go before the fixture does; a later start
  // would otherwise write into a destroyed vector.
  ~SessionSheet() override { setProgramStarter(nullptr); }

  std::vector<std::string> stored() { return otherStation.rows("SELECT Path FROM PathExcel"); }

  std::vector<Command> started;
};

TEST_F(SessionSheet, AsksOnceForTheProgramAndStartsItByItsWholePath) {
  // With its length, spaces, accent and semicolon, this path would no longer match below if it
  // were shortened or split on the way to the starter.
  const std::string program = joinPath(currentFolder(), std::string(90, 'h') + " de cálculo; x");
  writeBytes(program, "");
  user.open(PLANILLAMENSUALHD).press("Buscar archivo").chooseFile(program);
  // The field shows capitals, yet the command expected below keeps the letters as they are on
  // disk.
  EXPECT_EQ(user.sees("Path:"), upper(program));
  user.press("Aceptar");
  // The start waits for the message about saving to be dismissed, so nothing is recorded yet.
  EXPECT_THAT(started, IsEmpty());
  user.dismiss("GUARDAR la misma");
  user.open(PLANILLAMENSUALHD).dismiss("GUARDAR la misma");

  const Command command = {program, joinPath(currentFolder(), "PLASES.xls")};
  EXPECT_THAT(started, ElementsAre(command, command));
}

TEST_F(SessionSheet, SaysWhyItCannotOpen) {
  setProgramStarter(nullptr);
  user.open(PLANILLAMENSUALHD).type("Path:", "calc").press("Cancelar");
  user.dismiss("Parámetro path Excel no especificado");
  EXPECT_THAT(stored(), IsEmpty());

  user.open(PLANILLAMENSUALHD).type("Path:", "no-existe").press("Aceptar");
  user.dismiss("GUARDAR la misma").dismiss("ERROR: No se ha podido abrir Excel...");
  EXPECT_TRUE(user.finished());

  // It starts, but cannot open: as a program whose libraries are missing does.
  const std::string broken = joinPath(currentFolder(), "planilla.sh");
  writeBytes(broken, "#!/bin/sh\nexit 127\n");
  std::filesystem::permissions(broken, std::filesystem::perms::owner_all);
  user.open(WINPATHEXCEL).type("Path:", broken).press("Aceptar");
  user.open(PLANILLAMENSUALHD).dismiss("GUARDAR la misma");
  EXPECT_THAT(user.message(),
              HasSubstr("ERROR: No se ha podido abrir Excel...|" + broken + " terminó"));
  user.dismiss("ERROR");
  EXPECT_TRUE(user.finished());

  // Cut to its field, the path that another program stored would start another program.
  setProgramStarter([this](const Command& command) {
    started.push_back(command);
    return succeed();
  });
  // SQLite's printf repeats the character, which gives a path of 300 letters, more than the field
  // holds.
  otherStation.run("UPDATE PathExcel SET Path = printf('%.300c', 'c')");
  user.open(PLANILLAMENSUALHD)
      .dismiss("No se pudo leer el archivo PathExcel|Registro 1, campo Path: tiene más de");
  EXPECT_TRUE(user.finished());
  EXPECT_THAT(started, IsEmpty());
}

TEST_F(SessionSheet, ThereIsOnlyEverOnePath) {
  user.open(WINPATHEXCEL);
  // The row arrives while the window is already open; accepting must still leave one row, with the
  // path typed here.
  otherStation.run("INSERT INTO PathExcel (Codigo, Path) VALUES (1, 'otro')");
  user.type("Path:", "calc").press("Aceptar");
  EXPECT_THAT(stored(), ElementsAre("calc"));

  EXPECT_EQ(user.open(WINPATHEXCEL).sees("Path:"), "calc");
  otherStation.lock(PathExcel);
  user.type("Path:", "hoja").press("Aceptar").dismiss("Error al actualizar archivo");
  otherStation.unlock();
  EXPECT_TRUE(user.finished());
  EXPECT_THAT(stored(), ElementsAre("calc"));
}

}  // namespace
}  // namespace dialisis
