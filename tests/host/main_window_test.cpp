/*
 * Works the real main window through Qt: keys, clicks and wheel turns go in, and window titles,
 * list rows, label positions and stored records are read back. A test starts the program at its
 * menu, at a procedure opened by name or at a function of its own, and a second station fills and
 * reads the tables. Because windows open and change through the event loop, the tests settle or
 * wait for a condition before they look. The measuring tests convert pixels to dialog units, to
 * compare a window with its design whatever the font.
 */
#include <QAbstractButton>
#include <QLabel>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>

#include "platform/desktop/child_window.h"
#include "platform/windows/message.h"
#include "platform/windows/runtime.h"
#include "platform/windows/window.h"
#include "tests/host/screen.h"

namespace dialisis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class MainProgram : public Screen {
 protected:
  // Settles first, so that a save still under way has reached the file before the other station
  // reads it. The order is by code, not the alphabetical one of the list.
  std::vector<std::string> stored() {
    settle();
    return otherStation.rows("SELECT DIAGNOSTICO FROM Diagnosticos ORDER BY CODIGO");
  }
};

TEST_F(MainProgram, AddsLocatesChangesAndDeletesADiagnosis) {
  otherStation.run(
      "INSERT INTO Diagnosticos (CODIGO, DIAGNOSTICO) VALUES (1, 'Anemia'), (2, 'Uremia')");
  start();
  press(Qt::Key_T, Qt::AltModifier);
  type("d");
  ASSERT_THAT(titles(), ElementsAre("DIAGNÓSTICOS"));
  // The main window bears the title of the window in front.
  EXPECT_EQ(window->windowTitle().toStdString(), "DIAGNÓSTICOS");
  EXPECT_FALSE(window->findChild<QMenuBar*>()->actions().back()->isEnabled());

  press(Qt::Key_A, Qt::AltModifier);
  type("Úlcera <b>");
  click("Aceptar");
  // The list puts "Ú" among the "U", and ">" marks the selected row, here the record just added.
  // The "<b>" in the name must appear as typed and not be taken for markup.
  EXPECT_THAT(listed(), ElementsAre("Anemia", ">Úlcera <b>", "Uremia"));

  type("ur");
  EXPECT_THAT(listed(), ElementsAre("Anemia", "Úlcera <b>", ">Uremia"));

  doubleClickRow(0);
  press(Qt::Key_End);
  type(" renal\n\n");
  // In code order the new record comes last, after codes 1 and 2, whereas the list shows it
  // between the other two.
  EXPECT_THAT(stored(), ElementsAre("Anemia renal", "Uremia", "Úlcera <b>"));

  press(Qt::Key_Delete);
  ASSERT_EQ(titles().size(), 2);
  EXPECT_EQ(window->windowTitle().toStdString(), titles().back());
  // Leaving the confirmation with Escape deletes nothing. The selection is still on "Anemia
  // renal", which the next attempt removes.
  press(Qt::Key_Escape);
  EXPECT_EQ(stored().size(), 3);
  click("Borrar");
  click("Aceptar");
  EXPECT_THAT(stored(), ElementsAre("Uremia", "Úlcera <b>"));

  press(Qt::Key_Escape);
  EXPECT_THAT(titles(), IsEmpty());
  EXPECT_EQ(window->windowTitle().toStdString(), "");
  EXPECT_TRUE(window->findChild<QMenuBar*>()->actions().back()->isEnabled());
}

TEST_F(MainProgram, ToolbarActsOnTheFormWhileTheListUnderItIsBlocked) {
  start({"BROWSEDIAGNOSTICOS"});
  press(Qt::Key_Insert);
  type("Anemia");
  click("Salir");
  // "Salir" closes neither window while the form is open.
  EXPECT_THAT(titles(), ElementsAre("DIAGNÓSTICOS", "Agregando Registro"));
  click("Siguiente");
  // Escape comes after the record was stored by "Siguiente", so it loses nothing.
  press(Qt::Key_Escape);
  EXPECT_THAT(stored(), ElementsAre("Anemia"));
}

TEST_F(MainProgram, ListFillsItsHeightAndFollowsTheWheel) {
  // Two-digit codes from 10 to 69 give 60 rows whose names sort as text in the same order as their
  // numbers.
  for (int code = 10; code < 70; ++code) {
    const std::string number = std::to_string(code);
    otherStation.run("INSERT INTO Diagnosticos (CODIGO, DIAGNOSTICO) VALUES (" + number + ", 'D" +
                     number + "')");
  }
  start({"BROWSEDIAGNOSTICOS"});
  const size_t rows = listed().size();
  click("Maximizar");
  // The list gains its extra rows only after the larger size has been laid out, so the count is
  // awaited and not read at once.
  waitUntil([&] { return listed().size() > rows; });

  const QPointF point = window->rect().center();
  // Qt counts 120 to a notch, and a negative value turns towards the user: -1200 is ten notches
  // down the list. Sent to the window handle, the event finds its own way to the widget under the
  // point.
  QWheelEvent turn(point, window->mapToGlobal(point), {}, {0, -1200}, {}, {}, Qt::NoScrollPhase,
                   false);
  QApplication::sendEvent(window->windowHandle(), &turn);
  EXPECT_THAT(listed().front(), testing::Not(HasSubstr("D10")));
}

// Windows as their designs place them, in dialog units from the left of the innermost one's
// content.
class Designed : public MainProgram {
 protected:
  // Takes the last child window among the desktop's children as the one in front. A window must be
  // open when this is called.
  const ChildWindow& innermost() {
    settle();
    const ChildWindow* found = nullptr;
    for (QObject* child : window->desktop().children()) {
      if (const auto* open = dynamic_cast<ChildWindow*>(child)) found = open;
    }
    return *found;
  }
  // A horizontal dialog unit is a quarter of the font's average character width: at 8 pixels a
  // unit is 2 pixels, and 399 units are 798.
  double unit() const { return QFontMetrics(window->font()).averageCharWidth() / 4.0; }
  // Where the text of the last label of that text begins.
  double textAt(const QString& text) {
    const QLabel* found = nullptr;
    for (const QLabel* each : innermost().findChildren<QLabel*>()) {
      if (each->text() == text && each->isVisible()) found = each;
    }
    if (!found) throw std::runtime_error("no label " + text.toStdString());
    // A label may start to the left of its text, so its left margin is added before measuring.
    return fromLeft(*found, found->contentsMargins().left());
  }
  // Maps a point of the widget to the innermost window, takes off the rim and converts the rest to
  // units. With units of 2 pixels, a point 602 pixels from the edge gives (602 - 4) / 2 = 299.
  double fromLeft(const QWidget& widget, int x = 0) {
    return (widget.mapTo(&innermost(), QPoint(x, 0)).x() - kRim) / unit();
  }
  // In pixels, and found on both sides, which is why widths are compared after taking off twice
  // this value.
  static constexpr int kRim = 4;
};

TEST_F(Designed, TheImportFormatStandsWhereItsWindowPlacesIt) {
  start({"WINFORMATOARCHIVO"});
  // The tolerance here is in pixels, while that of the fromLeft checks is in dialog units.
  EXPECT_NEAR(innermost().width() - 2 * kRim, 399 * unit(), 2);
  // Under the fields, a rule from the left edge to 299 units, and the button after it.
  const QWidget* under = nullptr;
  for (const QWidget* each : innermost().findChildren<QWidget*>()) {
    if (each->property("role") == "rule" && each->height() == 1 && each->isVisible()) under = each;
  }
  ASSERT_TRUE(under);
  EXPECT_NEAR(fromLeft(*under), 0, 6);
  EXPECT_NEAR(fromLeft(*under, under->width()), 299, 2);
  EXPECT_NEAR(fromLeft(*widget("Otros Items")), 304, 2);
  click("Otros Items");
  // The button widens the same window from 399 to 571 units; the labels checked from 422 onwards
  // stand in the added part.
  EXPECT_NEAR(innermost().width() - 2 * kRim, 571 * unit(), 2);
  // The dividing line runs down the window.
  const QWidget* line = nullptr;
  for (const QWidget* each : innermost().findChildren<QWidget*>()) {
    // The height limit passes over short vertical rules.
    if (each->property("role") == "rule" && each->width() == 1 && each->height() > 300) line = each;
  }
  ASSERT_TRUE(line);
  EXPECT_NEAR(fromLeft(*line), 395, 2);
  EXPECT_NEAR(textAt("Codigo del Centro"), 3, 5);
  EXPECT_NEAR(textAt("MMAAAA  (6 dígitos)"), 142, 2);
  EXPECT_NEAR(textAt("Hematocrito"), 422, 3);
  EXPECT_NEAR(textAt("Numérico"), 524, 3);
  for (const char* bold : {"Otros Items", "Imprimir", "Salir"}) {
    EXPECT_TRUE(widget(bold)->font().bold()) << bold;
  }
  // In twelve points where the window has eight.
  const QFont red = widget("MUY IMPORTANTE !!!")->font();
  EXPECT_TRUE(red.bold());
  EXPECT_GT(red.pixelSize(), window->font().pixelSize());

  click("MUY IMPORTANTE !!!");
  const QSize notice = innermost().size() - QSize(2 * kRim, kRim + 26);
  EXPECT_NEAR(notice.width(), 459 * unit(), 2);
  // Vertical dialog units are eighths of the font height: with a font 16 pixels high, 59 units are
  // 118 pixels.
  EXPECT_NEAR(notice.height(), 59 * QFontMetrics(window->font()).height() / 8.0, 2);
}

TEST_F(Designed, ThePreEmulationAnalysisKeepsItsWindowAsItOpened) {
  writeBytes(folder.path() + "/Emula105.txt",
             "CABECERA\r\n"
             "30-00000105-0;;01/12/2026;12-26;Centro de Dialisis de la Ciudad de Buenos Aires;\r\n"
             "AFILIADO\r\n;;;1\r\nPRESTACIONES\r\n;;;0;1;270204\r\n;;;0;1;270302\r\n");
  start({"ANALIZAEMULA"});
  const auto frame = [&] { return innermost().geometry(); };
  // Until it has taken the size of its content.
  for (int i = 0; i < 3; ++i) {
    QApplication::sendPostedEvents();
    settle();
  }
  const QRect opened = frame();
  type(QString::fromStdString(folder.path()) + "/Emula105.txt");
  click("Procesar Información");
  settle();
  EXPECT_TRUE(widget("Imprimir")->isVisible());
  // The results and their button appear inside the window without moving or resizing it.
  EXPECT_EQ(frame(), opened);
}

TEST_F(MainProgram, ClosingAsksAboutWhatWasJustTypedInAForm) {
  start({"BROWSEDIAGNOSTICOS"});
  press(Qt::Key_Insert);
  type("Anemia");
  settle();
  window->close();
  // The third title is the question raised by closing with text unsaved in the form.
  waitUntil([&] { return titles().size() == 3; });
  type("n");
  EXPECT_THAT(titles(), ElementsAre("DIAGNÓSTICOS", "Agregando Registro"));

  type("\n\n");
  // The form has been saved, so this Escape closes the list. The program must stay open even with
  // no window left inside it.
  press(Qt::Key_Escape);
  EXPECT_THAT(stored(), ElementsAre("Anemia"));
  ASSERT_TRUE(window->isVisible()) << "a close-down that was refused is over";
}

TEST_F(MainProgram, ClosingEndsOnceEveryWindowHasAgreed) {
  start({"BROWSEDIAGNOSTICOS"});
  press(Qt::Key_Insert);
  type("Anemia");
  settle();
  window->close();
  waitUntil([&] { return titles().size() == 3; });
  // Answering yes gives up the typed record, and the close-down then goes through the list and the
  // main window by itself.
  type("s");
  waitUntil([&] { return !window->isVisible(); });
  EXPECT_THAT(stored(), IsEmpty());
  EXPECT_FALSE(window->hasFailed());
}

TEST_F(MainProgram, PlainMessagesAndNoticesHaveNoTitleText) {
  show({.first = [] {
    message(Message{.text = "Guardado", .title = "Fin"});
    message("Listo");
    Window notice("");
    notice.takesClicks = true;
    // Any input reaching the handler closes the notice, and the comma expression then returns
    // true.
    notice.onKey = [&](const Input&) { return notice.close(), true; };
    notice.run(label("Lea esto"));
  }});
  EXPECT_THAT(titles(), ElementsAre("Fin"));
  type("\n");
  // One empty title means an untitled window is open, whereas IsEmpty means that none is.
  EXPECT_THAT(titles(), ElementsAre(""));
  EXPECT_EQ(window->windowTitle().toStdString(), "");
  type("\n");
  EXPECT_THAT(titles(), ElementsAre(""));
  press(Qt::Key_Escape);
  EXPECT_THAT(titles(), IsEmpty());
}

// The dialysis data are those of one patient, whom the pick list gives; leaving it gives none, and
// neither does a centre without patients.
TEST_F(MainProgram, DialysisDataOpenOnlyForAPatientChosenFromTheList) {
  const auto chooseFromMenu = [&] {
    press(Qt::Key_S, Qt::AltModifier);
    type("d");
    ASSERT_THAT(titles(), ElementsAre("Pacientes"));
  };
  const auto clickRow = [&](int row) {
    const auto* list = window->findChild<QTableWidget*>();
    // The cell is mapped from the list to the main window, and the click goes to the window
    // handle, so it reaches the list as a user's click would.
    const QPoint cell = list->visualItemRect(list->item(row, 0)).center();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      list->viewport()->mapTo(window.get(), cell));
  };
  const auto showsText = [&](const QString& text) {
    settle();
    return std::ranges::any_of(window->findChildren<QLabel*>(), [&](const QLabel* label) {
      return label->isVisible() && label->text() == text;
    });
  };
  start();
  chooseFromMenu();
  EXPECT_THAT(listed(), IsEmpty());
  click("Seleccionar");
  EXPECT_THAT(titles(), IsEmpty());

  otherStation.run(
      "INSERT INTO Pacientes (NOMBRE, CodigoMutual, NroAfiliado, Letra, CodigoCentro, Estado,"
      " CodigoAlta) VALUES ('ACOSTA, ANA', 27, 1001, '00', 105, 1, 'A-1'),"
      " ('BRAVO, BRUNO', 2728, 1002, '', 105, 1, 'A-2')");
  chooseFromMenu();
  // Row 1 is not the first, so the name shown at the end proves that the chosen patient was passed
  // on. "Salir" and Escape give no patient even with that row selected.
  clickRow(1);
  EXPECT_THAT(listed(), ElementsAre("ACOSTA, ANA", ">BRAVO, BRUNO"));
  click("Salir");
  EXPECT_THAT(titles(), IsEmpty());
  chooseFromMenu();
  clickRow(1);
  press(Qt::Key_Escape);
  EXPECT_THAT(titles(), IsEmpty());

  chooseFromMenu();
  clickRow(1);
  click("Seleccionar");
  EXPECT_THAT(titles(), ElementsAre("Datos derivados de la Diálisis"));
  EXPECT_TRUE(showsText("BRAVO, BRUNO"));
}

// Opened by name, the assessments are headed by the patient whom a caller would have left.
TEST_F(MainProgram, AssessmentsOpenedByNameShowTheirPatient) {
  otherStation.run(
      "INSERT INTO Pacientes (NOMBRE, CodigoMutual, NroAfiliado, Letra, CodigoCentro) VALUES"
      " ('OTRO CENTRO, OLGA', 27, 1001, '', 7), ('ACOSTA, ANA', 27, 1001, '00', 105),"
      " ('BRAVO, BRUNO', 2728, 1002, '', 105)");
  // The arguments are the procedure, the centre and the affiliate number. Number 1001 also exists
  // at centre 7, so the number alone would not settle the patient.
  start({"VSG", "105", "1001"});
  ASSERT_THAT(titles(), ElementsAre("Valoración Subjetiva Global"));
  const auto shown = [&] {
    std::vector<std::string> texts;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
      // Patients are stored as "SURNAME, NAME", so the comma picks their labels out from the
      // captions.
      if (label->isVisible() && label->text().contains(',')) {
        texts.push_back(label->text().toStdString());
      }
    }
    return texts;
  };
  EXPECT_THAT(shown(), ElementsAre("ACOSTA, ANA"));
  press(Qt::Key_Escape);
  EXPECT_THAT(titles(), IsEmpty());
}

TEST_F(MainProgram, HaltShowsItsTextAndEnds) {
  show({.first = [] { halt("Archivo dañado"); }});
  waitUntil([&] { return titles().size() == 1; });
  EXPECT_EQ(widget("Diálisis")->accessibleDescription().toStdString(), "Archivo dañado");
  type("\n");
  waitUntil([&] { return !window->isVisible(); });
  // A halt marks the window as failed, unlike a close-down that the user agreed to.
  EXPECT_TRUE(window->hasFailed());
}

}  // namespace
}  // namespace dialisis
