/*
 * Checks the record form as a list opens it: numbering, required and unique texts, cancelling,
 * saving, moving on by the toolbar and closing down. Saving compares the stored record with the
 * one that the form read; if another station changed it, the form shows the new contents and
 * writes nothing. Tests cause failures by locking the file through otherStation or with
 * failDiskWrite, and check the file itself at the end through stored().
 */
#include "frame/form.h"

#include "frame/browse.h"
#include "platform/system/faults.h"
#include "tests/frame/diagnoses_fixture.h"

namespace dialisis {
namespace {

TEST_F(Diagnoses, InsertTakesTheNextNumberAndRefusesBlankOrRepeatedText) {
  // The highest code is 17, although its row is not the last one stored, so the new record takes
  // 18 and the gap after 3 stays.
  otherStation.run("INSERT INTO Diagnosticos (CODIGO, DIAGNOSTICO) VALUES (17, 'Bocio'), (3, '')");
  user.open(BROWSEDIAGNOSTICOS).key(KeyCode::Insert);
  EXPECT_EQ(user.press("Aceptar").focused(), "Diagnostico:");
  user.edit("Diagnostico:", "Bocio").press("Aceptar").dismiss("la clave: DIA:KeyDiag");
  // The toolbar saves Anemia as 18 and starts another insert at once, which takes 19.
  user.edit("Diagnostico:", "Anemia").command(BARRA_AGREGAR);
  EXPECT_EQ(user.sees("Codigo:"), "19");
  EXPECT_EQ(user.edit("Diagnostico:", "Gota").press("Aceptar").currentRow(), "Gota|19");
  EXPECT_THAT(stored(), ElementsAre("3|", "17|Bocio", "18|Anemia", "19|Gota"));
}

// Another program stored more than the field holds: the form shows what it can and says so, and
// what the file holds stays until the user changes it.
TEST_F(Diagnoses, ChangeOfAStoredValueThatTheFieldCannotHoldSaysSo) {
  // This local hides the fixture's method of the same name, hence this->stored() below.
  const std::string stored = std::string(120, 'x');
  seed({"A"});
  otherStation.run("UPDATE Diagnosticos SET DIAGNOSTICO = '" + stored + "'");
  user.open(BROWSEDIAGNOSTICOS).press("Cambiar");
  user.dismiss("campo DIAGNOSTICO");
  // The field holds 100 characters, so the other 20 are not shown; cancelling has to leave all 120
  // in the file.
  EXPECT_EQ(user.sees("Diagnostico:"), std::string(100, 'x'));
  user.press("Cancelar");
  EXPECT_THAT(this->stored(), ElementsAre("1|" + stored));
}

TEST_F(Diagnoses, CancelledInsertLeavesNoRecord) {
  // Nothing was typed, so Cancelar asks nothing. The record that the insert had already stored for
  // its number has to go.
  user.open(BROWSEDIAGNOSTICOS).press("Agregar").press("Cancelar");
  user.press("Agregar").edit("Diagnostico:", "Anemia").key(KeyCode::Escape);
  user.answer("desea cancelar", "No");
  EXPECT_EQ(user.sees("Diagnostico:"), "Anemia");
  user.close().answer("desea cancelar", "Si");
  EXPECT_THAT(stored(), IsEmpty());
}

TEST_F(Diagnoses, CancelledInsertLeavesTheRecordThatAnotherStationFilledIn) {
  user.open(BROWSEDIAGNOSTICOS).press("Agregar");
  // The open insert already holds record 1 in the file, which is why another station can fill it
  // in. Cancelling normally deletes that record, but not once it holds somebody's text.
  otherStation.run("UPDATE Diagnosticos SET DIAGNOSTICO = 'Gota' WHERE CODIGO = 1");
  EXPECT_THAT(user.press("Cancelar").rows(), ElementsAre("Gota|1"));
  EXPECT_THAT(stored(), ElementsAre("1|Gota"));
}

TEST_F(Diagnoses, NumberingThatKeepsFailingCanBeRetriedOrGivenUp) {
  user.open(BROWSEDIAGNOSTICOS);
  // With true the writes go on failing, so the retry fails as well and the question comes back.
  failDiskWrite(1, true);
  user.press("Agregar").answer("Auto Incremento", "Reintentar");
  user.answer("Auto Incremento", "Cancelar");
  // Zero ends the failures. Giving up leads back to the list, with no form opened.
  failDiskWrite(0);
  EXPECT_EQ(user.title(), "DIAGNÓSTICOS");
}

TEST_F(Diagnoses, ChangeByAnotherStationIsShownNotOverwritten) {
  seed({"Anemia"});
  user.open(BROWSEDIAGNOSTICOS).press("Cambiar").type("Diagnostico:", "Anemia renal");
  otherStation.run("UPDATE Diagnosticos SET DIAGNOSTICO = 'Anemia ferropénica'");
  user.press("Aceptar").dismiss("Registro no actualizado");
  EXPECT_EQ(user.sees("Diagnostico:"), "Anemia ferropénica");
  // The refused text is not lost: Ctrl+' brings it back over the other station's.
  EXPECT_EQ(user.key(KeyCode::CtrlApostrophe).sees("Diagnostico:"), "Anemia renal");

  // The value that the form opened with is now a change like any other.
  user.type("Diagnostico:", "Anemia").press("Aceptar");
  EXPECT_THAT(stored(), ElementsAre("1|Anemia"));
}

TEST_F(Diagnoses, AnotherStationCanWriteWhileTheChangedRecordIsShown) {
  seed({"Anemia"});
  user.open(BROWSEDIAGNOSTICOS).press("Cambiar").type("Diagnostico:", "Anemia renal");
  otherStation.run("UPDATE Diagnosticos SET DIAGNOSTICO = 'Anemia ferropénica'");
  user.press("Aceptar");
  ASSERT_THAT(user.message(), HasSubstr("Registro no actualizado"));
  // Checked while the message waits for the user, who may take long to answer: the file must not
  // stay locked meanwhile.
  EXPECT_TRUE(otherStation.canWriteAtOnce(Diagnosticos));
  user.dismiss("Registro no actualizado");
}

TEST_F(Diagnoses, ToolbarSavesAndMovesToARecordThatIsWatchedToo) {
  seed({"A", "B", "C"});
  user.open(BROWSEDIAGNOSTICOS).clickRow("A", KeyCode::DoubleClick);
  // There is nothing after C, so the second command stays on it.
  EXPECT_EQ(user.command(BARRA_ULTIMO).command(BARRA_SIGUIENTE).sees("Diagnostico:"), "C");
  // Saves C as Cistitis and moves to B. The form has to note B's contents on arrival, or it would
  // miss the other station's change to it.
  user.edit("Diagnostico:", "Cistitis").command(BARRA_ANTERIOR);
  otherStation.run("UPDATE Diagnosticos SET DIAGNOSTICO = 'Bocio' WHERE CODIGO = 2");
  user.edit("Diagnostico:", "Bronquitis").command(BARRA_PRIMERO).dismiss("Registro no actualizado");
  // Cancelar asks nothing, because the form now shows the stored Bocio with no change of its own.
  EXPECT_EQ(user.press("Cancelar").title(), "DIAGNÓSTICOS");
  EXPECT_THAT(stored(), ElementsAre("1|A", "2|Bocio", "3|Cistitis"));
}

// Moving on from a record left as it was is a completion too, so Ctrl+' repeats that record's
// value.
TEST_F(Diagnoses, ToolbarMoveFromAnUnchangedRecordIsWhatCtrlApostropheRepeats) {
  seed({"A", "B", "C"});
  user.open(BROWSEDIAGNOSTICOS).clickRow("A", KeyCode::DoubleClick);
  user.edit("Diagnostico:", "Anemia").command(BARRA_SIGUIENTE);
  EXPECT_EQ(user.command(BARRA_SIGUIENTE).sees("Diagnostico:"), "C");
  // The last record completed is B, left unchanged, and not the edited A. Otherwise this would
  // show Anemia.
  EXPECT_EQ(user.focus("Diagnostico:").key(KeyCode::CtrlApostrophe).sees("Diagnostico:"), "B");
  // The repeated B counts as a change to record C, so cancelling asks first.
  user.press("Cancelar").answer("desea cancelar", "Si");
  EXPECT_THAT(stored(), ElementsAre("1|Anemia", "2|B", "3|C"));
}

TEST_F(Diagnoses, ToolbarRefusesTheBlankTextThatAceptarRefuses) {
  // Both forms have to keep the rule, each with its own file, field and prompt.
  const struct {
    void (*browse)();
    std::string file, text, prompt;
  } tables[] = {
      {BROWSEDIAGNOSTICOS, "Diagnosticos", "DIAGNOSTICO", "Diagnostico:"},
      {BROWSECAUSAS, "Causas", "CAUSA", "Causa:"},
  };
  for (const auto& [browse, file, text, prompt] : tables) {
    otherStation.run("INSERT INTO " + file + " (CODIGO, " + text + ") VALUES (1, 'Anemia')");
    // The blank text holds the toolbar back: the title and the focus stay on the same record.
    user.open(browse).press("Agregar").command(BARRA_AGREGAR);
    EXPECT_EQ(user.title() + " " + user.focused(), "Agregando Registro " + prompt);
    user.press("Cancelar").press("Cambiar").edit(prompt, "").command(BARRA_SIGUIENTE);
    EXPECT_EQ(user.title() + " " + user.focused(), "Modificando Registro " + prompt);
    user.press("Cancelar").answer("desea cancelar", "Si").press("Salir");
    // The cancelled insert has to leave no blank record, and the refused change has to leave the
    // text as it was.
    EXPECT_THAT(otherStation.rows("SELECT CODIGO, " + text + " FROM " + file),
                ElementsAre("1|Anemia"))
        << file;
  }
}

TEST_F(Diagnoses, FailedSaveKeepsWhatWasTypedAndCanBeRetried) {
  seed({"Anemia"});
  user.open(BROWSEDIAGNOSTICOS).press("Cambiar").type("Diagnostico:", "Bocio");
  otherStation.lock(Diagnosticos);
  user.press("Aceptar").dismiss("en Diagnosticos.  Update transación cancelada.");
  otherStation.unlock();
  // The lock is gone, but a later write of the retry now fails, so a second kind of failure meets
  // the same question.
  failDiskWrite(3);
  user.answer("¿Desea intentar guardar", "Si").dismiss("Probable Causa: Diagnosticos.");
  // Here Cancelar goes back to the form with Bocio still typed, and Aceptar can save it.
  user.answer("¿Desea intentar guardar", "Cancelar").press("Aceptar");
  EXPECT_THAT(stored(), ElementsAre("1|Bocio"));
}

TEST_F(Diagnoses, FailedDeleteSaysWhyDeletesNothingAndCanBeRetried) {
  seed({"Anemia", "Bocio"});
  user.open(BROWSEDIAGNOSTICOS);
  otherStation.lock(Diagnosticos);
  user.press("Borrar").answer("Confirmar borrado", "Aceptar");
  user.dismiss("en Diagnosticos.  Delete transación cancelada.");
  otherStation.unlock();
  // Set while the question is open, so the retry fails for a new reason and has to say which.
  failDiskWrite(1, true);
  user.answer("mientras se borraba este registro", "Si");
  user.dismiss("borrar el registro para el archivo Diagnosticos.");
  failDiskWrite(0);
  user.answer("mientras se borraba este registro", "No");
  EXPECT_THAT(stored(), ElementsAre("1|Anemia", "2|Bocio"));
  user.press("Borrar").answer("Confirmar borrado", "Aceptar");
  EXPECT_THAT(stored(), ElementsAre("2|Bocio"));
}

TEST_F(Diagnoses, RecordDeletedWhileItsFormIsOpenIsNotBroughtBack) {
  seed({"Anemia", "Bocio"});
  user.open(BROWSEDIAGNOSTICOS).press("Cambiar").type("Diagnostico:", "Gota");
  otherStation.run("DELETE FROM Diagnosticos WHERE CODIGO = 1");
  // The save finds no record to update. It must not store Gota as a new one, so only Bocio is
  // left.
  user.press("Aceptar").dismiss("Error en actualización").answer("¿Desea intentar guardar", "No");
  EXPECT_THAT(user.rows(), ElementsAre("Bocio|2"));
}

TEST_F(Diagnoses, CloseDownLetsAFormAskSaveOrRefuse) {
  seed({"Anemia"});
  const auto offersToSave = [] {
    Form form({.file = Diagnosticos});
    form.run(column({textBox("Texto:", DIA.DIAGNOSTICO), form.buttons()}));
  };
  user.open([&] { Browse({.file = Diagnosticos, .form = offersToSave}).run(); }).press("Cambiar");
  // Cancelar refuses the whole close down, so closingDown is false again and the form goes on with
  // the text typed.
  user.edit("Texto:", "Bocio").closeDown().answer("¿Desea guardar los cambios", "Cancelar");
  EXPECT_FALSE(currentScene()->closingDown);
  // Si saves first and then lets the form and the list behind it close.
  EXPECT_TRUE(user.closeDown().answer("¿Desea guardar los cambios", "Si").finished());
  EXPECT_THAT(stored(), ElementsAre("1|Bocio"));
}

}  // namespace
}  // namespace dialisis
