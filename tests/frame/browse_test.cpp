/*
 * Checks the list window on the Diagnosticos and Causas files: scrolling, locators, deletion,
 * filters, tabs and totals, and what happens when another station deletes rows under it. seed()
 * numbers its texts from 1 in the order given, so a row reads as text and code, such as
 * "Anemia|2". The tests send input as the user would and compare the page or the current row after
 * it. Lists with special settings are built inside the procedure given to open, where their
 * variables live while the list runs.
 */
#include "frame/browse.h"

#include "frame/form.h"
#include "tests/frame/diagnoses_fixture.h"

namespace dialisis {
namespace {

// The page as its initials, with the current row in brackets.
std::string pageOf(const Operator& user) {
  std::string page;
  // Rows are matched by their text, so two equal ones would both get brackets; the seeded texts
  // have to differ.
  for (const std::string& row : user.rows()) {
    const std::string initial(left(row, 1));
    page += row == user.currentRow() ? "[" + initial + "]" : initial;
  }
  return page;
}

TEST_F(Diagnoses, ScrollsAPageAtATime) {
  seed({"A", "B", "C", "D", "E", "F", "G", "H"});
  user.open(BROWSEDIAGNOSTICOS);
  EXPECT_EQ(user.list().thumb, -1);
  // Three rows for eight records, so that paging has something to scroll and ends to stop at.
  showRows(3);
  const int list = user.list().id;

  // Each step starts from the page that the one before it left, so the order matters. PageDown
  // moves three records and keeps the bar's place, from A[B]C to D[E]F; at the end the page stops
  // at FGH and the bar goes to the last row. The wheel moves the page under the bar, which stays
  // on F. A resize keeps the current record in view.
  const std::pair<Input, const char*> steps[] = {
      {{.key = KeyCode::Up}, "[A]BC"},
      {{.key = KeyCode::Down}, "A[B]C"},
      {{.key = KeyCode::PageDown}, "D[E]F"},
      {{.key = KeyCode::PageDown}, "FG[H]"},
      {{.key = KeyCode::PageUp}, "CD[E]"},
      {{.key = KeyCode::Down}, "DE[F]"},
      {{.kind = Input::Wheel, .control = list, .index = 1}, "E[F]G"},
      {{.kind = Input::Command, .index = BARRA_PRIMERO}, "[A]BC"},
      {{.kind = Input::ScrollBar, .control = list, .index = 40}, "[A]BC"},
      {{.kind = Input::ScrollBar, .control = list, .index = 100}, "FG[H]"},
      {{.kind = Input::Resize, .control = list, .index = 5}, "DEFG[H]"},
      {{.kind = Input::Resize, .control = list, .index = 2}, "G[H]"},
  };
  for (const auto& [input, page] : steps) EXPECT_EQ(pageOf(user.send(input)), page);
}

TEST_F(Diagnoses, IncrementalLocatorIgnoresAccentsAndStartsAgainAfterScrolling) {
  seed({"Ácido úrico", "Anemia", "Anemia renal", "Nefritis", "Ñato", "Úlcera"});
  user.open(BROWSEDIAGNOSTICOS);
  EXPECT_EQ(user.keys("anemia r").currentRow(), "Anemia renal|3");
  // Taking off the r leaves "anemia " with its blank, which finds Anemia again.
  EXPECT_EQ(user.key(KeyCode::Backspace).currentRow(), "Anemia|2");
  // Up empties what was typed, so ñ starts a new search instead of adding to the old one.
  EXPECT_EQ(user.key(KeyCode::Up).keys("ñ").currentRow(), "Ñato|5");
  EXPECT_EQ(user.key(KeyCode::Up).keys("ác").currentRow(), "Ácido úrico|1");
  // No text starts with zz, so the bar stops at the last row.
  EXPECT_EQ(user.key(KeyCode::Up).keys("zz").currentRow(), "Úlcera|6");
}

TEST_F(Diagnoses, StepLocatorCyclesThroughOneLetterAndPickListStartsAtTheBuffer) {
  otherStation.run(
      "INSERT INTO Causas (CODIGO, CAUSA) VALUES (1, 'Ácida'), (2, 'Artritis'), (3, 'Bocio')");
  // The pick list opens at what the buffer holds, so B lands on Bocio.
  CAU.CAUSA = "B";
  user.open([] { EXPECT_TRUE(pick(BROWSECAUSAS)); });
  EXPECT_EQ(user.currentRow(), "Bocio");
  // Each a goes to the next row with that letter, accented or not, and wraps after the last. The
  // fourth ends on Artritis, the code 2 that Enter then picks.
  for (const char* row : {"Ácida", "Artritis", "Ácida", "Artritis"}) {
    EXPECT_EQ(user.keys("a").currentRow(), row);
  }
  EXPECT_TRUE(user.key(KeyCode::Enter).finished());
  EXPECT_EQ(CAU.CODIGO, 2);
  EXPECT_FALSE(Causas.isOpen());
}

TEST_F(Diagnoses, DeletingKeepsThePlaceUntilTheListIsEmpty) {
  seed({"A", "B", "C"});
  user.open(BROWSEDIAGNOSTICOS);
  showRows(2);
  // The refused deletion must leave the bar on B, where the next three start.
  user.key(KeyCode::Down).key(KeyCode::Delete).answer("Confirmar borrado", "Cancelar");
  // The bar takes the record that follows the deleted one, or the one before it at the end:
  // without B it stands on C, without C on A, and then the list is empty.
  for (const char* page : {"A[C]", "[A]", ""}) {
    EXPECT_EQ(pageOf(user.press("Borrar").answer("Confirmar borrado", "Aceptar")), page);
  }
  EXPECT_FALSE(user.canUse("Cambiar"));
  EXPECT_FALSE(user.canUse("Seleccionar"));
  EXPECT_FALSE(currentScene()->toolbar[BARRA_BORRAR].enabled);
  // An index of -1 is a click on no row, the only kind that an empty list allows.
  user.send({.control = user.list().id, .key = KeyCode::RightClick, .index = -1});
  EXPECT_EQ(user.chooseFromPopup("Agregar").title(), "Agregando Registro");
}

TEST_F(Diagnoses, HelpIsOfferedOnlyByAListThatHasSome) {
  user.open(BROWSEDIAGNOSTICOS);
  EXPECT_FALSE(currentScene()->toolbar[BARRA_AYUDA].enabled);
  EXPECT_EQ(user.key(KeyCode::F1).title(), "DIAGNÓSTICOS");
  user.close();

  int shown = 0;
  user.open([&] {
    Browse browse({.title = "Con ayuda", .file = Diagnosticos});
    browse.help = [&] { ++shown; };
    browse.run();
  });
  EXPECT_TRUE(currentScene()->toolbar[BARRA_AYUDA].enabled);
  user.command(BARRA_AYUDA).key(KeyCode::F1);
  // Once for the toolbar and once for F1.
  EXPECT_EQ(shown, 2);
}

TEST_F(Diagnoses, RowDeletedByAnotherStationIsReportedAndNoOtherTakesItsPlace) {
  seed({"A", "B", "C", "D"});
  user.open([] { pick(BROWSEDIAGNOSTICOS); });
  for (const char* button : {"Cambiar", "Borrar", "Seleccionar"}) {
    // The buffer follows the bar, so DIA.CODIGO is the current row's code on each turn: 1, 2 and
    // then 3. If a button acted on the row that takes the place, D would be changed, deleted or
    // picked.
    otherStation.run("DELETE FROM Diagnosticos WHERE CODIGO = " + DIA.CODIGO.str());
    user.press(button).dismiss("Error en recuperación de registro");
  }
  EXPECT_THAT(user.rows(), ElementsAre("D|4"));
  EXPECT_THAT(stored(), ElementsAre("4|D"));
}

// The record is no longer in the list, so the list stands where it would have stood.
TEST_F(Diagnoses, SaveThatTakesTheRecordOutOfTheFilterStandsOnTheNextByTheOrder) {
  seed({"A", "B", "C", "D"});
  const auto changeCode = [] {
    Form form({.file = Diagnosticos});
    form.run(column({entry("Codigo:", DIA.CODIGO, "@n_5"), form.buttons()}));
  };
  user.open([&] {
    Browse({.file = Diagnosticos,
            .orders = {{Diagnosticos.KeyDiag, LOCALIZADOR_INCREMENTAL}},
            .filter = {"DIA:CODIGO < 10"},
            .columns = {{"Texto", DIA.DIAGNOSTICO, "@s10"}},
            .form = changeCode})
        .run();
  });
  // Code 9 still passes the filter, and the order is by text, so B keeps its place. Code 50 fails
  // it, and the bar goes to C, the next text.
  user.clickRow("B").press("Cambiar").edit("Codigo:", "9").press("Aceptar");
  EXPECT_EQ(pageOf(user), "A[B]CD");
  user.press("Cambiar").edit("Codigo:", "50").press("Aceptar");
  EXPECT_EQ(pageOf(user), "A[C]D");
  EXPECT_THAT(stored(), ElementsAre("1|A", "3|C", "4|D", "50|B"));
}

TEST_F(Diagnoses, OrdersFilterTotalAndHotVariables) {
  // Codes run against the alphabet, D is 1 and A is 4, so the two tabs show opposite orders.
  seed({"D", "C", "B", "A"});
  user.open([] {
    int16_t from = 0;
    int32_t total = 0;
    Browse browse({.file = Diagnosticos,
                   .orders = {{Diagnosticos.KeyDiag, LOCALIZADOR_PASO, "Texto"},
                              {Diagnosticos.KeyCodigo, LOCALIZADOR_NINGUNO, "Código"}},
                   .columns = {{"Texto", DIA.DIAGNOSTICO, "@s10"}},
                   .hot = {from},
                   .total = &total});
    const auto filter = [&] {
      browse.list.setFilter({"DIA:CODIGO >= Loc:Desde", {{"Loc:Desde", from}}});
    };
    browse.run(column({entry("Desde:", from, "@n3"), button("Filtrar", filter),
                       browse.listWithTabs(), display("Total:", total)}));
  });
  // Changing tabs keeps the record, not the position.
  EXPECT_EQ(pageOf(user.clickRow("B").showTab("Código")), "DC[B]A");
  EXPECT_EQ(pageOf(user.type("Desde:", "2").press("Filtrar")), "C[B]A");
  EXPECT_EQ(user.sees("Total:"), "3");
  // Coming back to the window must not undo what was typed but not yet filtered.
  EXPECT_EQ(user.type("Desde:", "9").send({.kind = Input::Activate}).sees("Desde:"), "9");
  EXPECT_EQ(user.press("Filtrar").sees("Total:"), "0");
  // As a hot variable, from is kept with the rows of the list. Moving the bar brings back the 3
  // that they were filtered with, over the 1 just typed.
  EXPECT_EQ(
      user.type("Desde:", "3").press("Filtrar").type("Desde:", "1").clickRow("A").sees("Desde:"),
      "3");
}

}  // namespace
}  // namespace dialisis
