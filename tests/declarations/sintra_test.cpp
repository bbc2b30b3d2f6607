/*
 * Checks how the Sintra code tables are rebuilt from text files, first in the parser and then
 * through the windows. The parser turns lines into pairs of code and name, and the city tests feed
 * whole files to the window and compare the table, the list and the messages. Entries whose code
 * is out of range are passed over, but if nothing can be added, or the table itself refuses, the
 * old rows stay.
 */
#include "declarations/sintra.h"

#include "declarations/sintra_parser.h"
#include "platform/dictionary/sintra.h"
#include "platform/system/disk.h"
#include "platform/system/faults.h"
#include "tests/support/station.h"

namespace dialisis {
namespace {

// Only the digits before a bar make the code, and they carry over to the next line: "1|A;2 x"
// followed by "3|B;" gives code 23. A name does not carry over, so "1|LOST" followed by "TOO;"
// gives an empty entry. Empty entries are still returned.
TEST(SintraParser, CutsLinesIntoEntries) {
  std::string bars;
  // Two lines of 20,000 bars give a code of 40,000 digits. The name begins after the first bar of
  // the second line and so has 19,999.
  for (int bar = 0; bar < 20'000; ++bar) bars += "1|";
  const std::string ones(20'000, '1');
  const struct {
    std::vector<std::string> lines;
    std::string entries;
  } cases[] = {
      {{"12|BUENOS   AIRES ;7|LA PLATA;"}, "[12=BUENOS AIRES][7=LA PLATA]"},
      {{"12|  SALTA;"}, "[12= SALTA]"},
      {{"N 1-2 |9 DE JULIO;3|B;"}, "[12=9 DE JULIO][3=B]"},
      {{"1|A;2 x", "3|B;"}, "[1=A][23=B]"},
      {{"1|LOST", "TOO;2|B;"}, "[=][2=B]"},
      {{"5;;"}, "[=][=]"},
      {{"1|A2|B;"}, "[12=A2B]"},
      // Each bar takes every digit since the last ";", those of earlier lines too.
      {{bars, bars + ";"}, "[" + ones + ones + "=" + ones.substr(1) + "]"},
  };
  for (const auto& [lines, expected] : cases) {
    SintraParser parser;
    std::string found;
    for (const std::string& line : lines) {
      for (const auto& [code, name] : parser.parse(line)) found += "[" + code + "=" + name + "]";
    }
    // The label is cut because one case has a line of 40,000 characters.
    EXPECT_EQ(found, expected) << left(lines.front(), 40);
  }
}

// Each column's heading, width in dialog units, side and indent.
std::vector<std::string> formatOf(const ControlView& list) {
  std::vector<std::string> columns;
  for (const ColumnView& column : list.columns) {
    columns.push_back(column.heading + " " + std::to_string(column.units) + " " +
                      (column.align == Align::Right ? "right " : "left ") +
                      std::to_string(column.indent));
  }
  return columns;
}

class SintraCities : public Station {
 protected:
  SintraCities() {
    otherStation.run("INSERT INTO CiudadesSintra (CODIGO, CIUDAD) VALUES (1, 'VIEJA')");
    user.open(CARGACIUDADSINTRA);
  }
  // Leaves any message on the screen, so the caller has to dismiss what the run reports.
  Operator& rebuildFrom(const std::string& text) {
    writeBytes("CIUSIN.TX", text);
    return user.press("Procesar Información");
  }
  std::vector<std::string> stored() {
    return otherStation.rows("SELECT CODIGO, CIUDAD FROM CiudadesSintra ORDER BY rowid");
  }
  // Compares the list as well as the table, since a rebuild that is undone must also put the old
  // rows back on the screen.
  void expectOldTable() {
    EXPECT_THAT(stored(), ElementsAre("1|VIEJA"));
    EXPECT_THAT(user.rows(), ElementsAre("1|VIEJA"));
    EXPECT_FALSE(user.seesText("PROCES"));
  }
};

TEST_F(SintraCities, AreReplacedInTheOrderOfTheTextWhoseLinesAreReadWhole) {
  std::string longLine;
  for (int code = 100; code < 400; ++code) longLine += std::to_string(code) + "|CIUDAD;";
  // The doubled semicolon makes an empty entry, stored as code 0, and the name of 61 letters is
  // cut to 60. The long line holds 300 entries of 11 characters, 3,300 in all, so the table ends
  // with 2 + 1 + 300 = 303 rows.
  rebuildFrom("9|PARAN\xC1;;\r\n2|" + std::string(61, '\xD1') + ";\r\n" + longLine);

  EXPECT_TRUE(user.seesText("PROCESO FINALIZADO"));
  // Counts the lines read, not the entries stored.
  EXPECT_EQ(user.sees("Reg.Procesados:"), "3");
  EXPECT_THAT(formatOf(user.list()), ElementsAre("CODIGO 34 right 0", "CIUDAD 240 left 2"));
  EXPECT_EQ(user.currentRow(), "9|PARANÁ");
  const std::vector<std::string> rows = stored();
  ASSERT_EQ(rows.size(), 303u);
  EXPECT_EQ(rows[1], "0|");
  EXPECT_EQ(rows[2], "2|" + fromWindows1252(std::string(60, '\xD1')));
  EXPECT_EQ(rows.back(), "399|CIUDAD");
}

TEST_F(SintraCities, StayWhenTheInputIsMissingEmptyOrWrong) {
  user.press("Procesar Información").dismiss("No se encontró el archivo CIUSIN.TX");
  expectOldTable();
  // The emptied table is given back before the user reads why, so that another station can write
  // in it meanwhile.
  for (const char* empty : {"", "\r\nCiudades\r\n"}) {
    rebuildFrom(empty);
    EXPECT_TRUE(otherStation.canWriteAtOnce(CiudadesSintra));
    user.dismiss("está vacío o no contiene códigos");
    expectOldTable();
  }
  // 2147483648 is one more than a signed 32-bit number can hold. Both entries are refused, so
  // nothing replaces the old table.
  rebuildFrom("2147483648|B;\r\n9999999999|C;")
      .dismiss("Error al agregar CIUDAD |CODIGO..2147483648|NOMBRE:  B ")
      .dismiss("Error al agregar CIUDAD |CODIGO..9999999999|NOMBRE:  C ");
  expectOldTable();
}

TEST_F(SintraCities, GoOnPastAnEntryThatCannotBeAdded) {
  rebuildFrom("2|A;\r\n2147483648|B;3|C;");
  // Read before the message is dismissed: the valid entries on both sides of the bad one are
  // already stored while the user reads.
  EXPECT_THAT(stored(), ElementsAre("2|A", "3|C"));
  user.dismiss("Error al agregar CIUDAD |CODIGO..2147483648|NOMBRE:  B ");
  EXPECT_TRUE(user.seesText("PROCESO FINALIZADO"));
  rebuildFrom("4|D;");
  EXPECT_THAT(user.rows(), ElementsAre("4|D"));
}

TEST_F(SintraCities, StayWhenTheTableCannotBeWritten) {
  InUse elsewhere;
  // A shared hold on the table's file is enough to keep the rebuild from replacing it.
  ASSERT_EQ(elsewhere.acquire("Ciudstra.Tps", InUse::Shared), Code::Ok);
  rebuildFrom("2|A;").dismiss("Error al eliminar archivo anterior");
  elsewhere.release();
  expectOldTable();

  // Here the database refuses an entry whose code is in range. Unlike a code that is too large,
  // this undoes the whole rebuild, including the 2 already added.
  otherStation.run(
      "CREATE TRIGGER Refuse BEFORE INSERT ON CiudadesSintra WHEN new.CODIGO = 3"
      " BEGIN SELECT RAISE(ABORT, 'refused'); END");
  rebuildFrom("2|A;3|B;4|C;").dismiss("Error al agregar CIUDAD |CODIGO..3");
  expectOldTable();

  failDiskWrite(1);
  rebuildFrom("2|A;").dismiss("Error al eliminar archivo anterior");
  expectOldTable();

  // A failed lock closes the window after its two messages, so there is no list to compare and
  // only the table is read.
  otherStation.lock(CiudadesSintra);
  rebuildFrom("2|A;").dismiss("Error al loguear Tabla").dismiss("Error Transacción: ");
  EXPECT_TRUE(user.finished());
  otherStation.unlock();
  EXPECT_THAT(stored(), ElementsAre("1|VIEJA"));
}

using Sintra = Station;

TEST_F(Sintra, StudiesAreRebuiltFromTheirOwnText) {
  // One letter more than is kept: 101 go in and 100 are stored.
  writeBytes("EstSin.TXT", "4|" + std::string(101, 'E') + ";");
  user.open(ESTUDIOSSINTRA).press("Importar información desde Archivo EstSin.TXT (Preparado)");
  user.dismiss("PROCESO FINALIZADO");
  EXPECT_EQ(otherStation.value("SELECT CODIGO, length(ESTUDIO) FROM EstudioSintraTPS"), "4|100");
  EXPECT_THAT(formatOf(user.list()), ElementsAre("Codigo 27 right 1", "Estudio 400 left 1"));
}

TEST_F(Sintra, ProvincesAreAddedOnceAndLocatedByTheirFirstDigit) {
  otherStation.run(
      "INSERT INTO ProvSintraTPS (CODIGO, PROVINCIA) VALUES (10, 'Jujuy'), (3, 'Chaco'),"
      " (2, 'Salta')");
  // Has to be set before the form opens, as it is what tells the form to add a record.
  GlobalRequest = REQ_AGREGAR;
  user.open(UPPCIASINTRA).type("Codigo:", "10").type("Provincia:", "La Pampa");
  // Code 10 is already taken, so the key refuses it. The form stays open with the province still
  // typed, and only the code has to be changed.
  user.press("Aceptar").dismiss("PRO3:KeyCodProv").type("Codigo:", "11").press("Aceptar");

  // Typing 1 on opening lands on 2, the lowest code above 1, and not on 10. Typed again from 10,
  // it moves on to 11, the next code with that first digit.
  EXPECT_EQ(user.open(CARGAPCIASSINTRA).keys("1").currentRow(), "2|Salta");
  EXPECT_EQ(user.clickRow("Jujuy").keys("1").currentRow(), "11|La Pampa");

  EXPECT_THAT(formatOf(user.list()), ElementsAre("Codigo 26 right 7", "Provincia 200 left 2"));
}

}  // namespace
}  // namespace dialisis
