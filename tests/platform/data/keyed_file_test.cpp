/*
 * Exercises keyed files through two objects open on the same table, live and alias, while other
 * runs plain SQL on it as a foreign program would. Records are written from the object's field
 * buffer, and the tests follow what each success or failure does to the buffer, to the current
 * record and to the stored row. They also cover key order, changes made by others, and passes that
 * continue while records are written or removed.
 */
#include <cmath>

#include "tests/platform/data/sample.h"

namespace dialisis {
namespace {

using testing::ElementsAre;
using KeyedFiles = OpenSamples;

TEST_F(KeyedFiles, ValuesAreStoredPlainlyAndReadBackExactly) {
  live.Codigo = -7;
  live.Estado = 255;
  live.Nombre = "Muñoz, Inés ";
  live.Fecha = Date(29, 2, 2024);
  live.Valor = 11.2;
  // This sum differs from 0.3 in its last bits, so equal copies show that the number is not
  // rounded on its way.
  live.Peso = 0.1 + 0.2;
  live.Nota = "uno\n'dos'";
  const RecordCopy written = copyOf(live.fields());
  ASSERT_OK(live.add());
  other.run("INSERT INTO Vivos (Codigo) VALUES (8)");

  // The trailing blank of the name is not stored. The second row, inserted with a code alone,
  // shows the columns' defaults.
  EXPECT_THAT(other.rows("SELECT Codigo, Nombre, Fecha, Valor, typeof(Valor) FROM Vivos"),
              ElementsAre("-7|Muñoz, Inés|2024-02-29|11.2|real", "8|||0|integer"));
  ASSERT_OK(alias.lookUp(alias.KeyCodigo, {-7}));
  EXPECT_EQ(copyOf(alias.fields()), written);
}

TEST_F(KeyedFiles, TextsSortAndMatchAsInSpanish) {
  const char* const sorted[] = {"álvarez", "Amato", "Argüello", "Arguindegui", "Gonçalves",
                                "Gondar",  "Muñoz", "Nicolò",   "Nicols",      "Nuzzo",
                                "Nº 5",    "ñandú", "Ñato",     "Oca",         "Úbeda"};
  // Added from last to first, so the order read back can come only from the key. Each code is the
  // name's index in the list.
  for (int i = std::size(sorted); i-- > 0;) ASSERT_OK(live.addNew(i, sorted[i]));
  live.start(live.KeyNombre);
  for (const char* name : sorted) {
    ASSERT_OK(live.next());
    EXPECT_EQ(live.Nombre.str(), name);
  }

  ASSERT_OK(live.lookUp(live.KeyNombre, {"ARGUELLO"}));
  EXPECT_EQ(live.Nombre.str(), "Argüello");
  // Case and the diaeresis are ignored, but ñ is a letter of its own and does not match n.
  EXPECT_EQ(live.lookUp(live.KeyNombre, {"Munoz"}), Code::RecordNotFound);
  live.start(live.KeyNombre, {"ñ"});
  // Starting from a value places the pass at the first name not before it: index 11 is "ñandú",
  // and the rest follow to the end.
  EXPECT_THAT(codes(live), ElementsAre(11, 12, 13, 14));
}

TEST_F(KeyedFiles, EveryLetterIsFoundUnderTheKeyThatTheFileGivesIt) {
  Transaction transaction;
  // One transaction spans the 223 additions, and alias must find each record inside it.
  ASSERT_OK(transaction.begin({live}));
  for (int byte = 33; byte < 256; ++byte) {
    // The appended number keeps apart letters that match each other, as in "A65" and "a97".
    const std::string name = fromWindows1252(std::string(1, char(byte))) + std::to_string(byte);
    ASSERT_OK(live.addNew(byte, name));
    ASSERT_OK(alias.lookUp(alias.KeyNombre, {name})) << name;
  }
}

TEST_F(KeyedFiles, DuplicateNamesItsKeyAndBlankTextsNeverCollide) {
  ASSERT_OK(live.addNew(1));
  ASSERT_OK(live.addNew(2));
  live.Clave = "Ábaco";
  ASSERT_OK(live.put());

  EXPECT_EQ(live.addNew(1), Code::DuplicateKey);
  EXPECT_TRUE(live.duplicates(live.KeyCodigo));
  EXPECT_FALSE(live.duplicates(live.KeyClave));
  // The refused addition leaves no current record, so there is nothing for put to write to.
  EXPECT_EQ(live.put(), Code::RecordNotFound);

  ASSERT_OK(live.lookUp(live.KeyCodigo, {1}));
  // Matches "Ábaco" of record 2, since the key ignores accents and case.
  live.Clave = "abaco";
  EXPECT_EQ(live.put(), Code::DuplicateKey);
  EXPECT_FALSE(live.duplicates(live.KeyCodigo));
  EXPECT_TRUE(live.duplicates(live.KeyClave));
  EXPECT_EQ(lastError().code, Code::DuplicateKey);
  live.Clave = "otra";
  // A refused put, unlike a refused addition, keeps the record current, so correcting the field is
  // enough to try again.
  ASSERT_OK(live.put());
  EXPECT_THAT(other.rows("SELECT Clave FROM Vivos ORDER BY Codigo"), ElementsAre("otra", "Ábaco"));
}

TEST_F(KeyedFiles, ValuesThatDoNotFitAreRefused) {
  ASSERT_OK(live.addNew(1));
  const Position first = live.position();
  const std::function<void()> spoilers[] = {[&] { live.Valor = 1000; }, [&] { live.Peso = NAN; },
                                            [&] { live.Peso = INFINITY; },
                                            [&] { live.Fecha = Date(-5); }};
  for (const auto& spoil : spoilers) {
    // Brings back good values, or the previous spoiler would still be in the buffer and cause the
    // refusal.
    ASSERT_OK(live.reread(first));
    live.Codigo = 2;
    spoil();
    EXPECT_EQ(live.put(), Code::InvalidValue);
    EXPECT_EQ(live.add(), Code::InvalidValue);
  }
  // The new code was valid by itself, so finding 1 shows that a refused put writes no part of the
  // record and a refused add no row.
  EXPECT_EQ(other.value("SELECT Codigo FROM Vivos"), "1");
}

TEST_F(KeyedFiles, FailedGetKeepsTheBufferAndFailedLookUpClearsIt) {
  ASSERT_OK(live.addNew(1, "Abcdefghijkl"));
  live.Codigo = 2;
  EXPECT_EQ(live.get(live.KeyCodigo), Code::RecordNotFound);
  EXPECT_EQ(live.Nombre.str(), "Abcdefghijkl");
  EXPECT_EQ(live.remove(), Code::RecordNotFound);
  // One letter longer than the stored name: the value sought must not be cut to the field's length
  // and then match.
  EXPECT_EQ(live.lookUp(live.KeyNombre, {"Abcdefghijklm"}), Code::RecordNotFound);
  EXPECT_EQ(live.Codigo, 0);
}

TEST_F(KeyedFiles, PutWritesOnlyWhatChanged) {
  ASSERT_OK(live.addNew(1, "Ana"));
  // The buffer still holds "Ana", which put must not write back, because this object did not
  // change the name.
  other.run("UPDATE Vivos SET Nombre = 'Eva'");
  const std::string before = readBytes("Vivos.db");
  ASSERT_OK(live.put());
  // Compared as a condition so that a failure does not print the binary file.
  EXPECT_TRUE(readBytes("Vivos.db") == before);

  live.Valor = 4;
  ASSERT_OK(live.put());
  EXPECT_EQ(other.value("SELECT Nombre, Valor FROM Vivos"), "Eva|4");
}

TEST_F(KeyedFiles, WatchSeesOthersChangesButNotItsOwn) {
  ASSERT_OK(live.addNew(1, "Ana"));
  const Position position = live.position();
  ASSERT_OK(live.watch(position));
  for (const double weight : {70.0, 70.5, 1e18}) {
    live.Peso = weight;
    ASSERT_OK(live.put());
    // The second put must take the first one's result as its own and not as another station's
    // change, also for weights such as 1e18.
    ASSERT_OK(live.put());
  }

  // Differs only in case, which the key ignores, so the watch must compare the stored text
  // exactly.
  other.run("UPDATE Vivos SET Nombre = 'ANA'");
  live.Valor = 2;
  EXPECT_EQ(live.put(), Code::ChangedByAnotherStation);
  // A refusal does not renew the watch: put keeps failing, with the buffer intact, until the
  // record is watched again.
  EXPECT_EQ(live.put(), Code::ChangedByAnotherStation);
  EXPECT_EQ(live.Valor, 2);
  ASSERT_OK(live.watch(position));
  live.Valor = 3;
  ASSERT_OK(live.put());
  EXPECT_EQ(other.value("SELECT Nombre, Valor FROM Vivos"), "ANA|3");
}

TEST_F(KeyedFiles, DeletedRecordIsNotBroughtBackNorItsSuccessorTouched) {
  ASSERT_OK(live.addNew(1, "Ana"));
  const Position position = live.position();
  ASSERT_OK(alias.watch(position));
  // The successor reuses code 1, so a record identified by its code alone would be mistaken for
  // the deleted one.
  other.run("DELETE FROM Vivos; INSERT INTO Vivos (Codigo, Nombre) VALUES (1, 'Eva')");

  for (SampleFile* file : {&live, &alias}) {
    // Nothing has changed in the buffer yet, and even so put must report that the record is gone.
    EXPECT_EQ(file->put(), Code::RecordNotFound);
    file->Nombre = "Inés";
    EXPECT_EQ(file->put(), Code::RecordNotFound);
    EXPECT_EQ(file->remove(), Code::RecordNotFound);
    EXPECT_EQ(file->reread(position), Code::RecordNotFound);
  }
  EXPECT_EQ(other.value("SELECT Nombre FROM Vivos"), "Eva");
}

TEST_F(KeyedFiles, BadValuesOfOtherProgramsArePassedOnceAndLeftAsTheyAre) {
  other.run(R"(INSERT INTO Vivos (Codigo, Centro, Estado, Nombre, Fecha, Valor, Peso) VALUES
      (1, NULL, 300, 'demasiado largo para el campo', '2023-02-30', 'abc', 9e999),
      (2, 'x', 'x', 'Ana   ', '31/12/2020', 123456.789, 'y'),
      (3, x'00ff', 1.5, x'c3', 20200101, 1e300, x''),
      (4, x'00ff', 1.5, CAST(x'41ff00c3' AS TEXT), NULL, '1,5', NULL))");
  const std::string stored =
      "SELECT quote(Centro), Estado, hex(Nombre), Fecha, Valor, quote(Peso) FROM Vivos";
  const std::vector<std::string> before = other.rows(stored);

  for (const Key* key : live.keys()) {
    for (const bool forward : {true, false}) {
      live.start(*key);
      // Each record must turn up exactly once by every key and in both directions: a value that
      // cannot be read must neither stop the pass nor repeat a record.
      EXPECT_THAT(codes(live, forward), testing::UnorderedElementsAre(1, 2, 3, 4)) << key->label;
    }
  }
  ASSERT_OK(live.lookUp(live.KeyNombre, {"Ana"}));
  for (live.start(); !failed(live.next());) {
    ASSERT_OK(live.watch(live.position()));
    // Only the note changes, so the odd values in the other columns must survive the write, as the
    // comparison below checks.
    live.Nota = "vista";
    ASSERT_OK(live.put());
  }
  EXPECT_EQ(other.rows(stored + " WHERE Nota = 'vista'"), before);
}

TEST_F(KeyedFiles, PassGoesOnThroughItsOwnWritesEvenWhenReadingAhead) {
  fillLive(40);
  const ReadAhead ahead(live);
  std::vector<int> seen;
  for (live.start(live.KeyCodigo, {31}); !failed(live.next());) {
    // Copied because some branches load or change the buffer before the next turn.
    const int code = live.Codigo;
    seen.push_back(code);
    if (code == 31) {
      ASSERT_OK(live.remove());
    } else if (code == 32) {
      ASSERT_OK(alias.lookUp(alias.KeyCodigo, {34}));
      // Record 34 goes while the pass stands at 32, so it must not appear even if it was already
      // read ahead.
      ASSERT_OK(alias.remove());
    } else if (code == 36) {
      // This moves the buffer from 36 to 37 and then to code 50, yet the pass goes on from its own
      // place with 38 and meets the moved record at 50.
      ASSERT_OK(live.lookUp(live.KeyCodigo, {37}));
      live.Codigo = 50;
      ASSERT_OK(live.put());
    } else if (code == 50) {
      ASSERT_OK(live.addNew(51));
    }
  }
  EXPECT_THAT(seen, ElementsAre(31, 32, 33, 35, 36, 38, 39, 40, 50, 51));
}

TEST(FieldCopier, CopiesFieldsLabelledAlike) {
  SampleRecord from{.Codigo = 1, .Centro = 2, .Valor = Decimal<5, 2>(3.25)};
  int32_t code = 0, centre = 0, unmatched = 9;
  Decimal<2, 1> value;
  // Labels match whatever their case. Centro is excluded and stays 0, Otro has no counterpart and
  // keeps 9, and 3.25 becomes 3.3 in a field with one decimal.
  FieldCopier(from.fields(),
              {{"VALOR", value}, {"codigo", code}, {"Centro", centre}, {"Otro", unmatched}},
              {"centro"})
      .copy();
  EXPECT_EQ(std::tuple(code, centre, unmatched, value.str()), std::tuple(1, 0, 9, "3.3"));
}

}  // namespace
}  // namespace dialisis
