/*
 * Checks the import of monthly evolution notes from an export file into the memos of the clinical
 * histories. The tests write notes to HISTORIAEXP, copy that table to a file, empty it and let the
 * import screen read the file. The screen then asks for consent, giving its counts; on yes the
 * notes are appended, and those that find no place are listed in APROFE.TXT. Disk failures are
 * armed just before the step they are meant for and disarmed before the results are read back.
 */
#include "clinical/evolution_import.h"

#include "platform/dictionary/histories.h"
#include "platform/system/faults.h"
#include "platform/system/os.h"
#include "platform/system/programs.h"
#include "tests/support/programs.h"
#include "tests/support/station.h"

namespace dialisis {
namespace {

// Two lines of 102 colons with CRLF ends, which the tests expect at the end of the error list.
const std::string kRules = std::string(102, ':') + "\r\n" + std::string(102, ':') + "\r\n";

class EvolutionImport : public Station {
 protected:
  EvolutionImport() {
    otherStation.run(
        "INSERT INTO HClinicas (CodigoMutual, NroAfiliado, Letra, CodigoCentro, Informe)"
        " VALUES (27, 1001, '00', 105, 'Ingresa.')");
  }

  // A note of February about the patient who has the history, unless another number is given.
  void addNote(const std::string& text, int affiliate = 1001) {
    // The mutual is written as 27.6, yet the note must find the history of mutual 27: the fraction
    // has to be dropped, as rounding would give 28.
    otherStation.run(
        "INSERT INTO HISTORIAEXP (Periodo, Nombre, CodigoMutual, NroAfiliado, Letra, CodigoCentro,"
        " Evolucion) VALUES ('2024-02-01', 'ACOSTA, ANA', 27.6, " +
        std::to_string(affiliate) + ", '00', 105, '" + text + "')");
  }
  // Fills the named memo of all histories. zeroblob(3) gives three zero bytes, hex turns them into
  // 000000, and replacing 00 yields ñññ. As ñ takes two bytes in UTF-8, a limit counted in bytes
  // would be reached at half the characters.
  void fill(const std::string& memo, int characters) {
    otherStation.run("UPDATE HClinicas SET " + memo + " = replace(hex(zeroblob(" +
                     std::to_string(characters) + ")), '00', 'ñ')");
  }
  Operator& import(const std::string& path) {
    return user.type("Archivo importación evolución:", path).press("Importar");
  }
  // The table is emptied after the copy, so notes that reach a history can have come only from the
  // file. On return the import has been started and its question or message still awaits an
  // answer.
  Operator& importNotes() {
    EXPECT_EQ(HISTORIAEXP.copyTo("notas.tps"), Code::Ok);
    otherStation.run("DELETE FROM HISTORIAEXP");
    user.open(IMP_EVO_HC);
    return import("notas.tps");
  }
  // There is no WHERE, so with more than one history the columns should be an aggregate, such as
  // SUM.
  std::string history(const std::string& columns = "Informe") {
    return otherStation.value("SELECT " + columns + " FROM HClinicas");
  }
};

TEST_F(EvolutionImport, YesAppendsTheNotesAndListsThoseWithoutHistory) {
  // The leading blank is part of the note: the import adds no separator, which is why the expected
  // history reads "Estable.Afebril." without a gap.
  addNote(" Estable.");
  addNote(std::string(1001, 'x'), 9999);
  addNote("Afebril.");
  // Both notes with a history belong to patient 1001, yet the question says 2 Pacientes: it counts
  // notes, not distinct patients.
  importNotes().answer(
      "evolución de: 2 Pacientes |sobre un TOTAL de: 3 evoluciones contenidas en el archivo de "
      "importación |correspondiente al periodo: 02/2024||",
      "SI");
  user.dismiss("PROCESO FINALIZADO ... 1 HISTORIAS");
  EXPECT_EQ(user.sees("Total Pacientes actualizados:"), "2");
  EXPECT_EQ(history(), "Ingresa. Estable.Afebril.");

  std::string shown;
  // Stands in for the external viewer: it reads the file named by the last argument at the moment
  // of the start and reports success.
  setProgramStarter([&](const Command& command) {
    shown = readBytes(command.back());
    return succeed();
  });
  user.press("Mostrar Errores de Importación");
  // The starter refers to a local variable, so it is taken out before the test ends.
  setProgramStarter(nullptr);
  // The note of 1001 characters is listed with its first 1000.
  EXPECT_EQ(shown, "PACIENTE: ACOSTA, ANA\r\n" + std::string(1000, 'x') + "\r\n\r\n" + kRules);

  // The counts and the list start anew, and the work copy itself can be imported.
  import("HISEXP.TPS").answer("de: 2 Pacientes |sobre un TOTAL de: 3", "SI").dismiss("... 1 HIS");
  // Equality with the first list shows that the second import rewrote the file; had it been
  // extended, the entry would stand there twice.
  EXPECT_EQ(readBytes("APROFE.TXT"), shown);
}

TEST_F(EvolutionImport, AStationWithoutAProgramForTheErrorListSaysSo) {
  // The viewer's exit status, 3, is the number the message gives in brackets.
  const ProgramOnPath opener(os::textViewer(), "exit 3");
  user.open(IMP_EVO_HC).press("Mostrar Errores de Importación");
  user.dismiss(
      "No se ha podido mostrar el Informe de Errores|No hay en esta estación un programa "
      "que muestre el archivo " +
      folder.path() + "/APROFE.TXT (3)");
}

TEST_F(EvolutionImport, NoLeavesTheHistoriesAndKeepsTheErrorList) {
  addNote("Estable.");
  addNote("Perdida", 9999);
  importNotes().answer("DE ACUERDO", "NO").dismiss("PROCESO ABORTADO POR USUARIO");
  EXPECT_TRUE(user.finished());
  EXPECT_EQ(history(), "Ingresa.");
  // The list holds the note without a history even though the import was refused.
  EXPECT_THAT(readBytes("APROFE.TXT"), HasSubstr("Perdida"));
}

TEST_F(EvolutionImport, NoteGoesToTheFirstMemoWithRoomOrElseToTheErrorList) {
  // With a limit of 64,000 characters, Informe has room for 5, Informe15 for 10 and those between
  // for none. Estable (7) goes to Informe15 and leaves 3, so Astenia (7) fits nowhere. Edéma still
  // fits Informe exactly, as its 5 characters are counted and not its 6 bytes.
  fill("Informe", 63'995);
  for (int memo = 2; memo < 15; ++memo) fill("Informe" + std::to_string(memo), 64'000);
  fill("Informe15", 63'990);
  for (const char* note : {"Estable", "Astenia", "Edéma"}) addNote(note);
  importNotes().answer("de: 2 Pacientes", "SI").dismiss("FINALIZADO ... 1 HISTORIAS");

  // substr counts from 1, so each piece starts at the last ñ of the filling and shows the note
  // directly behind it.
  EXPECT_EQ(history("substr(Informe, 63995), substr(Informe15, 63990)"), "ñEdéma|ñEstable");
  EXPECT_EQ(readBytes("APROFE.TXT"), "PACIENTE: ACOSTA, ANA\r\nAstenia\r\n\r\n" + kRules);
}

TEST_F(EvolutionImport, FileThatIsNoExportIsRefusedAndReplacesNothing) {
  addNote("Anterior");
  writeBytes("APROFE.TXT", "Errores anteriores\r\n");
  user.open(IMP_EVO_HC);
  import("falta.tps").dismiss("INEXISTENTE");
  // One is a text file, the old error list itself, and the other belongs to a different table.
  // Both must be refused before the list or the stored notes are replaced.
  for (const char* path : {"APROFE.TXT", "HClinicas.db"}) {
    import(path).dismiss("no es una exportación de evoluciones");
  }
  EXPECT_EQ(user.press("Salir").open(IMP_EVO_HC).title(), "IMPORTACIÓN");
  EXPECT_EQ(otherStation.value("SELECT Evolucion FROM HISTORIAEXP"), "Anterior");
  EXPECT_EQ(readBytes("APROFE.TXT"), "Errores anteriores\r\n");
}

// The file is sound: the user must not be sent for another export.
TEST_F(EvolutionImport, AFullDiskIsToldForWhatItIs) {
  addNote("Estable.");
  EXPECT_EQ(HISTORIAEXP.copyTo("notas.tps"), Code::Ok);
  user.open(IMP_EVO_HC);
  // Armed after the screen has opened, so that the failure strikes the import and not the
  // preparation.
  failDiskWrite(1, true);
  import("notas.tps").dismiss("|No queda espacio en el disco (28)|No se pudo leer el archivo");
  failDiskWrite(0);
  EXPECT_EQ(history(), "Ingresa.");
  EXPECT_EQ(user.sees("Total Pacientes actualizados:"), "");
}

TEST_F(EvolutionImport, NoteWiderThanItsFieldRefusesTheFileAndAppendsNothing) {
  addNote("Estable.");
  addNote(std::string(6011, 'x'));
  // The first note is sound, but one bad record refuses the whole file, so that note is not
  // appended either.
  importNotes().dismiss(
      "El archivo especificado no es una exportación de evoluciones...|Registro 2, campo "
      "Evolucion: tiene más de 5000 caracteres");
  EXPECT_EQ(history(), "Ingresa.");
  EXPECT_EQ(user.sees("Total Pacientes actualizados:"), "");
}

TEST_F(EvolutionImport, OtherStationsReadWhileItAsksHoweverMuchItChanged) {
  // More than an ordinary transaction keeps in memory.
  for (int memo = 2; memo <= 15; ++memo) fill("Informe" + std::to_string(memo), 64'000);
  std::string memos;
  for (int memo = 2; memo <= 15; ++memo) memos += ", Informe" + std::to_string(memo);
  for (int affiliate = 1; affiliate <= 40; ++affiliate) {
    // Each copy carries 14 memos of 64,000 two-byte characters, about 1.8 MB, so 40 histories come
    // to some 72 MB. In rollback-journal mode, SQLite shuts readers out once a transaction's
    // changes spill from its cache into the database.
    otherStation.run("INSERT INTO HClinicas (NroAfiliado, CodigoMutual, Letra, CodigoCentro" +
                     memos + ") SELECT " + std::to_string(affiliate) + ", 27, '00', 105" + memos +
                     " FROM HClinicas WHERE NroAfiliado = 1001");
    addNote("Estable.", affiliate);
  }
  importNotes();
  // Read while the question is open: the query must neither be blocked nor see an appended note.
  // The sum adds 1 for each history whose Informe is just the note.
  EXPECT_EQ(history("SUM(Informe = 'Estable.')"), "0");
  user.answer("de: 40 Pacientes", "NO").dismiss("ABORTADO");
}

TEST_F(EvolutionImport, FailedCommitIsNoSuccess) {
  addNote("Estable.");
  importNotes();
  // Armed while the question waits, so the write that fails belongs to the saving that SI sets
  // off.
  failDiskWrite(1);
  user.answer("DE ACUERDO", "SI").dismiss("Error al grabar las historias clínicas");
  failDiskWrite(0);
  EXPECT_TRUE(user.finished());
  EXPECT_EQ(history(), "Ingresa.");
}

}  // namespace
}  // namespace dialisis
