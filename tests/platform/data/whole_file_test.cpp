// Opening, mending, copying and replacing files, sound and unsound.
#include <sqlite3.h>

#include <filesystem>
#include <random>

#include "platform/system/disk.h"
#include "platform/system/faults.h"
#include "tests/platform/data/sample.h"

namespace dialisis {
namespace {

using testing::ElementsAre;
using WholeFiles = SampleFolder;

// The VALUES lists in the tests below follow this order.
constexpr char kColumns[] = "Codigo, Centro, Estado, Nombre, Clave, Fecha, Valor, Peso, Nota";
// Bare types without defaults, constraints or keys, so a column can hold NULL or a value of the
// wrong kind.
const std::string kPlainColumns =
    "Codigo INTEGER, Centro INTEGER, Estado INTEGER, Nombre TEXT, Clave TEXT, Fecha TEXT, "
    "Valor NUMERIC, Peso NUMERIC, Nota TEXT";

// Reads on from the current position. It stops at any failure and does not tell an error from the
// end, so callers compare the whole list.
std::vector<std::string> names(SampleFile& file) {
  std::vector<std::string> found;
  while (!failed(file.next())) found.push_back(file.Nombre.str());
  return found;
}

TEST_F(WholeFiles, OpenTellsWhatIsMissingAndCreateLosesNothing) {
  EXPECT_EQ(live.next(), Code::NotOpen);
  EXPECT_EQ(live.open(), Code::FileNotFound);
  // SQLite by default creates a file that it is asked to open, so a failed open() must be shown to
  // leave none behind.
  EXPECT_FALSE(fileExists("Vivos.db"));
  // An empty file, its name in other case, counts as not found for open() but as invalid for
  // checkForeign().
  writeBytes("VIVOS.DB", "");
  EXPECT_EQ(live.open(), Code::FileNotFound);
  EXPECT_EQ(live.checkForeign("Vivos.db"), Code::InvalidFile);
  createAndOpen(live);
  EXPECT_EQ(live.open(), Code::AlreadyOpen);
  ASSERT_OK(live.addNew(1));
  // create() on a file that exists keeps its records: `alias` finds the one that `live` added.
  createAndOpen(alias);
  ASSERT_OK(alias.next());

  // A sound database is still invalid for a handle whose table it does not hold.
  history.setPhysicalName("Vivos.db");
  EXPECT_EQ(history.open(), Code::InvalidFile);
  history.setPhysicalName("nada\\Historia.db");
  EXPECT_EQ(history.create(), Code::PathNotFound);
}

TEST_F(WholeFiles, UnsoundFilesAreInvalidAndLeftUntouched) {
  fillLive(500);
  const std::string sound = readBytes("Vivos.db");
  // Puts the sound file back before each change, so the damages do not add up.
  const auto after = [&](const std::string& sql) {
    writeBytes("Vivos.db", sound);
    other.run(sql);
    return readBytes("Vivos.db");
  };
  std::string noise(8192, 0);
  // The generator has its default seed, so the noise is the same in each run.
  std::ranges::generate(noise, std::mt19937());
  const std::pair<const char*, std::string> cases[] = {
      {"one byte", "S"},
      {"header only", sound.substr(0, 100)},
      {"half", sound.substr(0, sound.size() / 8192 * 4096)},
      {"one byte short", sound.substr(0, sound.size() - 1)},
      {"random", noise},
      {"another table", after("ALTER TABLE Vivos RENAME TO Otros")},
      {"a column less", after("ALTER TABLE Vivos DROP COLUMN Nota")},
      {"another type", after("ALTER TABLE Vivos DROP Peso; ALTER TABLE Vivos ADD Peso TEXT")},
      {"a computed field",
       after("ALTER TABLE Vivos DROP Nota; ALTER TABLE Vivos ADD Nota TEXT AS (hex(Codigo))")},
      {"a view",
       after(std::string("ALTER TABLE Vivos RENAME TO Otros; CREATE VIEW Vivos AS SELECT ") +
             kColumns + " FROM Otros")},
      {"no ids", after("DROP TABLE Vivos; CREATE TABLE Vivos (" + kPlainColumns +
                       ", PRIMARY KEY (Codigo)) WITHOUT ROWID")},
  };
  writeBytes("propio.db", sound);
  alias.setPhysicalName("propio.db");
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    writeBytes("Vivos.db", bytes);
    // create() accepts whatever file is there and does not mend it; open() is what reports the
    // damage.
    ASSERT_OK(live.create());
    EXPECT_EQ(live.open(), Code::InvalidFile);
    EXPECT_EQ(live.rebuildKeys(), Code::InvalidFile);
    EXPECT_EQ(alias.checkForeign("Vivos.db"), Code::InvalidFile);
    EXPECT_EQ(alias.replaceWith("Vivos.db"), Code::InvalidFile);
    // Compared inside EXPECT_TRUE so that a failure does not print whole binary files.
    EXPECT_TRUE(readBytes("Vivos.db") == bytes);
    EXPECT_TRUE(readBytes("propio.db") == sound);
  }
}

// Three records in a table that another program made, without the defaults that stand in for NULL;
// the third one takes `change`.
void writeForeign(OtherStation& other, const std::string& change) {
  // Starts by dropping the table, so it can be called again for each case. `change` goes straight
  // after SET and may therefore name several columns.
  other.run("DROP TABLE IF EXISTS Vivos; CREATE TABLE Vivos (" + kPlainColumns +
            ", Otra BLOB); INSERT INTO Vivos (" + kColumns +
            ") VALUES (1, 105, 1, 'Ana', '', '2024-02-29', 1.5, 70.25, ''), "
            "(2, 105, 0, 'Ñandú Pérez.', 'b', '', 0, 0, 'Nota'), (3, 7, 0, '', '', '', 0, 0, '');"
            "UPDATE Vivos SET " +
            change + " WHERE Codigo = 3");
}

TEST_F(WholeFiles, ValueThatItsFieldWouldChangeRefusesTheFileByRecordAndField) {
  // Each value is one that its field could not give back unchanged. Centro holds at most 32767,
  // Valor has three digits before the point, so 1000 is too much, and 'Fernández Ruiz' has 14
  // characters for 12 places. A double cannot hold 9007199254740993, which is 2^53 + 1. The long
  // Nota is made of 2 * 8388609 = 16777218 characters.
  const std::pair<std::string, std::string> misfits[] = {
      {"Centro = 104.6", "Centro: no es un número entero"},
      {"Centro = 40000", "Centro: el número 40000 no cabe"},
      {"Estado = 'uno'", "Estado: no es un número entero"},
      {"Estado = NULL", "Estado: no tiene valor"},
      {"Nombre = 'Fernández Ruiz'", "Nombre: tiene más de 12 caracteres"},
      {"Nombre = CAST(X'4D75F16F7A' AS TEXT)", "Nombre: el texto no está en UTF-8"},
      {"Clave = X'41'", "Clave: no es un texto"},
      {"Fecha = '2024-02-30'", "Fecha: no es una fecha"},
      {"Fecha = '30/01/2024'", "Fecha: no es una fecha"},
      {"Valor = 1.234", "Valor: tiene más de 2 decimales"},
      {"Valor = 1000", "Valor: el número no cabe"},
      {"Peso = 'pesado'", "Peso: no es un número"},
      {"Peso = 9e999", "Peso: no es un número"},
      {"Peso = 9007199254740993", "Peso: el número 9007199254740993 no cabe"},
      {"Peso = -9223372036854775807", "Peso: el número -9223372036854775807 no cabe"},
      {"Fecha = '1700-01-01'", "Fecha: no es una fecha"},
      {"Nota = hex(zeroblob(8388609))", "Nota: tiene más de 200 caracteres"},
  };
  fillLive(2);
  ASSERT_OK(live.copyTo("propio.db"));
  const std::string own = readBytes("propio.db");
  alias.setPhysicalName("propio.db");
  for (const auto& [change, misfit] : misfits) {
    SCOPED_TRACE(change);
    writeForeign(other, change);
    EXPECT_EQ(alias.checkForeign("Vivos.db"), Code::InvalidFile);
    // Records 1 and 2 are sound, so the message must name the third, whichever field is at fault.
    EXPECT_EQ(lastError().message, "Registro 3, campo " + misfit);
    EXPECT_EQ(alias.replaceWith("Vivos.db"), Code::InvalidFile);
    EXPECT_EQ(lastError().message, "Registro 3, campo " + misfit);
    EXPECT_TRUE(readBytes("propio.db") == own);
  }

  // Trailing blanks change nothing, and a column that the file has besides the fields is left out.
  writeForeign(other, "Nombre = 'Bruno' || printf('%20s', ''), Otra = X'FF00', Peso = 1 << 53");
  // The name has 5 letters and 20 blanks, 25 characters in all, and passes because trailing blanks
  // do not count towards the limit of 12.
  ASSERT_OK(alias.checkForeign("Vivos.db"));
  ASSERT_OK(alias.replaceWith("Vivos.db"));
  ASSERT_OK(alias.open());
  std::vector<std::string> read;
  while (!failed(alias.next())) {
    read.push_back(alias.Nombre.str() + "|" + alias.Fecha.iso() + "|" + alias.Valor.str() + "|" +
                   std::to_string(alias.Peso));
  }
  // The last Peso is 2^53, which a double holds exactly; the next whole number up is among the
  // refused values above.
  EXPECT_THAT(read, ElementsAre("Ana|2024-02-29|1.5|70.250000", "Ñandú Pérez.||0|0.000000",
                                "Bruno||0|9007199254740992.000000"));
}

// In SQL, the text of these units as a file in that order of bytes stores it.
std::string utf16(std::u16string_view units, bool bigEndian) {
  std::string hex;
  for (const char16_t unit : units) {
    char bytes[5];
    // The unit 0x0050 becomes 0050 with the high byte first and 5000 with the low byte first. The
    // array holds the four digits and the closing zero.
    snprintf(bytes, sizeof bytes, "%02X%02X", bigEndian ? unit >> 8 : unit & 0xFF,
             bigEndian ? unit & 0xFF : unit >> 8);
    hex += bytes;
  }
  return "CAST(X'" + hex + "' AS TEXT)";
}

TEST_F(WholeFiles, TextOfAUtf16FileMustConvertExactly) {
  fillLive(2);
  ASSERT_OK(live.copyTo("propio.db"));
  alias.setPhysicalName("propio.db");
  // Half a surrogate pair in three places: a first half followed by an ordinary letter, a second
  // half with no first, and a first half at the very end. The Z in the first text also ends the
  // hexadecimal escape.
  const std::u16string lone[] = {u"PE\xD800Z", u"PE\xDC00", u"PEZ\xD800"};
  for (const bool bigEndian : {false, true}) {
    const std::string file = bigEndian ? "be.db" : "le.db";
    // Read again in each round, because the round before ended by replacing this file.
    const std::string own = readBytes("propio.db");
    other.runIn(file, std::string("PRAGMA encoding = 'UTF-16") + (bigEndian ? "be" : "le") +
                          "'; CREATE TABLE Vivos (" + kPlainColumns + "); INSERT INTO Vivos (" +
                          kColumns + ") VALUES (1, 105, 0, 'Ñandú 𝄞', '', '', 0, 0, ''), " +
                          "(2, 105, 0, '', '', '', 0, 0, '')");
    for (const std::u16string& units : lone) {
      SCOPED_TRACE(file + " " + utf16(units, bigEndian));
      other.runIn(file,
                  "UPDATE Vivos SET Nombre = " + utf16(units, bigEndian) + " WHERE Codigo = 2");
      EXPECT_EQ(alias.checkForeign(file), Code::InvalidFile);
      EXPECT_EQ(lastError().message,
                "Registro 2, campo Nombre: el texto tiene un carácter UTF-16 incompleto");
      EXPECT_EQ(alias.replaceWith(file), Code::InvalidFile);
      EXPECT_TRUE(readBytes("propio.db") == own);
    }
    other.runIn(file, "UPDATE Vivos SET Nombre = 'Ana' WHERE Codigo = 2");
    ASSERT_OK(alias.replaceWith(file));
    ASSERT_OK(alias.open());
    EXPECT_THAT(names(alias), ElementsAre("Ñandú 𝄞", "Ana"));
    // Closed so that the next round may replace the file.
    alias.close();
  }
}

// Another program may have the file in write-ahead mode, and may be writing it still.
TEST_F(WholeFiles, AFileInWriteAheadModeIsReadWhole) {
  ASSERT_OK(makeFolder("fuera"));
  other.runIn("fuera/ajeno.db", "PRAGMA journal_mode = WAL; CREATE TABLE Vivos (" + kPlainColumns +
                                    "); INSERT INTO Vivos (" + kColumns +
                                    ") VALUES (1, 105, 0, 'Ana', '', '', 0, 0, '')");
  // The names of side files in a folder: SQLite's logs and journals, and those that begin with
  // .nuevo-.
  const auto companions = [](const char* folder) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::string name = entry.path().filename();
      if (name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal") ||
          name.starts_with(".nuevo-"))
        found.push_back(name);
    }
    return found;
  };
  alias.setPhysicalName("propio.db");
  ASSERT_OK(alias.checkForeign("fuera/ajeno.db"));
  ASSERT_OK(alias.replaceWith("fuera/ajeno.db"));
  EXPECT_THAT(companions("fuera"), testing::IsEmpty());
  EXPECT_THAT(companions("."), testing::IsEmpty());

  sqlite3* writer = nullptr;
  ASSERT_EQ(sqlite3_open("fuera/ajeno.db", &writer), SQLITE_OK);
  // Without automatic checkpoints the new record stays in the -wal file. A copy of the main file
  // alone would miss Bruno.
  const std::string writing = "PRAGMA wal_autocheckpoint = 0; INSERT INTO Vivos (" +
                              std::string(kColumns) +
                              ") VALUES (2, 105, 0, 'Bruno', '', '', 0, 0, '')";
  ASSERT_EQ(sqlite3_exec(writer, writing.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  ASSERT_OK(alias.replaceWith("fuera/ajeno.db"));
  // The writer is still connected, so its two side files must survive the reading. They would
  // vanish if the log had been folded into the file and removed.
  EXPECT_THAT(companions("fuera"), ElementsAre("ajeno.db-shm", "ajeno.db-wal"));
  EXPECT_THAT(companions("."), testing::IsEmpty());
  sqlite3_close(writer);
  ASSERT_OK(alias.open());
  EXPECT_THAT(names(alias), ElementsAre("Ana", "Bruno"));
}

TEST_F(WholeFiles, DamagedPageIsAnErrorAndNeverTheEnd) {
  fillLive(500);
  const int root =
      std::stoi(other.value("SELECT rootpage FROM sqlite_schema WHERE name = 'Vivos' "
                            "AND EXISTS (SELECT 1 FROM Vivos)"));
  // SQLite numbers pages from 1, so page 2 starts at byte 4096. The whole root page of the table
  // is overwritten.
  writeBytes("Vivos.db", readBytes("Vivos.db").replace((root - 1) * 4096, 4096, 4096, 'x'));
  ASSERT_OK(live.open());
  // open() has succeeded, so the damage surfaces at the first read. Reported as NoMoreRecords, it
  // would pass for an empty file.
  EXPECT_EQ(live.next(), Code::InvalidFile);
  EXPECT_EQ(live.lookUp(live.KeyCodigo, {7}), Code::InvalidFile);
  EXPECT_EQ(live.checkForeign("Vivos.db"), Code::InvalidFile);
}

TEST_F(WholeFiles, KeysThatAreMissingOrWrongAreRebuilt) {
  // In turn: a key is missing, a key has the right name but is not unique, a column used for
  // sorting is gone with its indexes, and a plain table has no keys at all. Each damage is done to
  // the file that the round before repaired.
  const std::string damages[] = {
      "DROP INDEX Vivos_KeyClave_unique",
      "DROP INDEX Vivos_KeyCodigo; CREATE INDEX Vivos_KeyCodigo ON Vivos (Codigo)",
      "DROP INDEX Vivos_KeyNombre; DROP INDEX Vivos_ByCentre; ALTER TABLE Vivos DROP _sort_Nombre",
      "DROP TABLE Vivos; CREATE TABLE Vivos (" + kPlainColumns +
          "); INSERT INTO Vivos (Codigo, Nombre) VALUES (1, 'Zoe'), (2, 'Ávila')"};
  other.run("INSERT INTO Vivos (Codigo, Nombre) VALUES (1, 'Zoe'), (2, 'Ávila')");
  for (const std::string& damage : damages) {
    SCOPED_TRACE(damage);
    other.run("SELECT 1 FROM Vivos; " + damage);
    EXPECT_EQ(live.open(), Code::KeysNeedRebuilding);
    ASSERT_OK(live.rebuildKeys());
    ASSERT_OK(live.open());
    live.start(live.KeyNombre);
    // Ávila must come before Zoe. Compared byte by byte in UTF-8 it would come after, so this also
    // checks the rebuilt sort order.
    EXPECT_THAT(codes(live), ElementsAre(2, 1));
    live.close();
  }

  // Both records now have code 1, so the unique key cannot be built. The rebuild must fail without
  // dropping either of them.
  other.run("DROP INDEX Vivos_KeyCodigo; UPDATE Vivos SET Codigo = 1");
  EXPECT_EQ(live.rebuildKeys(), Code::DuplicateKey);
  EXPECT_EQ(other.value("SELECT count(*) FROM Vivos"), "2");
}

TEST_F(WholeFiles, WriteAheadModeIsUndone) {
  other.run("SELECT 1 FROM Vivos; PRAGMA journal_mode = WAL");
  ASSERT_OK(live.open());
  EXPECT_EQ(other.value("SELECT 1 FROM Vivos; PRAGMA journal_mode"), "delete");
}

TEST_F(WholeFiles, CopyTakesTheRecordsAndNothingElse) {
  // With secure_delete off, the bytes of a deleted record stay in the file, so a copy made byte by
  // byte would still contain 'reservado'. The trigger would empty the table after any later
  // insertion.
  other.run(R"(PRAGMA secure_delete = OFF;
      INSERT INTO Vivos (Codigo, Nota) VALUES (2, ''), (9, 'reservado'), (1, '');
      DELETE FROM Vivos WHERE Codigo = 9;
      CREATE TRIGGER trampa AFTER INSERT ON Vivos BEGIN DELETE FROM Vivos; END)");
  ASSERT_OK(live.open());
  ASSERT_OK(live.copyTo("copia.tps"));
  EXPECT_THAT(readBytes("copia.tps"), testing::Not(testing::HasSubstr("reservado")));
  EXPECT_EQ(live.copyTo("Vivos.db"), Code::AccessDenied);
  // `alias` stands for the same file, which `live` holds open.
  EXPECT_EQ(alias.replaceWith("copia.tps"), Code::AccessDenied);
  live.close();

  // Source and target are the same file here. Rewriting it from its records leaves the trigger
  // behind, so the addition below keeps all three, in the order in which they were inserted.
  ASSERT_OK(live.replaceWith("Vivos.db"));
  ASSERT_OK(live.open());
  ASSERT_OK(live.addNew(3));
  EXPECT_THAT(codes(live), ElementsAre(2, 1, 3));
}

TEST_F(WholeFiles, AnyFailedWriteLeavesTheReplacedFileAsItWas) {
  fillLive(3);
  ASSERT_OK(live.copyTo("copia.tps"));
  // Leaves the file with one record against the copy's three, so that old and new contents can be
  // told apart.
  other.run("DELETE FROM Vivos WHERE Codigo > 1");
  const std::string old = readBytes("Vivos.db");
  for (int nth = 1;; ++nth) {
    failDiskWrite(nth);
    const Code outcome = live.replaceWith("copia.tps");
    // The call must fail exactly when a write did: a fault may be neither swallowed nor invented.
    // The loop ends with the first attempt that gets through without reaching the chosen write.
    ASSERT_EQ(failed(outcome), diskFaultHappened()) << nth;
    if (!failed(outcome)) break;
    ASSERT_TRUE(readBytes("Vivos.db") == old) << nth;
  }
  EXPECT_EQ(other.value("SELECT count(*) FROM Vivos"), "3");
}

TEST_F(WholeFiles, WorkFileMadeAnewOwesNothingToItsPredecessor) {
  fillLive(3);
  View view(live);
  const ReadAhead ahead(live);
  ASSERT_OK(live.open());
  // Leaves a current record, a position and perhaps a block read ahead, all of them from the file
  // that is about to be removed.
  ASSERT_OK(view.next());
  live.close();
  ASSERT_OK(removeFile("Vivos.db"));
  fillLive(1);
  ASSERT_OK(live.open());
  // The new file also has a record with code 1, but it is not the one that was read, so it must
  // not be removed in its place.
  EXPECT_EQ(live.remove(), Code::RecordNotFound);
  // Codes 2 and 3 existed in the old file alone and must not come out of a block that was kept.
  EXPECT_EQ(view.next(), Code::NoMoreRecords);
}

}  // namespace
}  // namespace dialisis
