/*
 * Works the program's controls through a real main window: a test lays them out with open or show,
 * sends keys and clicks, and then looks at the bound variables, the titles, the focus, the
 * geometry, the drawn pixels or the accessibility tree. The procedure under test runs beside the
 * test's own thread, so keys may be sent while it is still busy. For that reason a test calls
 * settle, or a method that waits such as titles or focusedName, before it reads a variable that
 * the keys should have changed.
 */
#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <atomic>
#include <future>

#include "platform/desktop/child_window.h"
#include "platform/printing/page.h"
#include "platform/windows/message.h"
#include "platform/windows/node.h"
#include "platform/windows/runtime.h"
#include "platform/windows/window.h"
#include "tests/host/screen.h"

namespace dialisis {
namespace {

using testing::ElementsAre;

class Widgets : public Screen {
 protected:
  // Members of this class are destroyed before those of Screen. Without the reset, the window
  // would outlive the variables that its entries are bound to.
  ~Widgets() override { window.reset(); }

  // content is captured by value because the parameter is gone once open returns, while the window
  // keeps running.
  void open(Control content) {
    show({.first = [content] { Window("Prueba").run(content); }});
  }

  double weight = 0;
  double urea = 0;
  Text<20> name;
  Text<20> note;
};

// Leaving "Peso:" runs slowJump, which blocks until all the keys are sent and then moves the focus
// past "Nota:". Keys typed meanwhile have to be held back: handed out at once, the name would land
// in "Nota:".
TEST_F(Widgets, KeysTypedAheadLandWhereTheProcedurePutsTheFocus) {
  std::promise<void> typedAll;
  const Control last = entry("Nombre:", name, "@s20");
  const auto slowJump = [&] {
    typedAll.get_future().wait();
    last.focus();
  };
  open(fields({entry("Peso:", weight, "@n6.2").onAccept(slowJump), entry("Nota:", note, "@s20"),
               last, entry("Urea:", urea, "@n6.2")}));
  type("70,5\tMu");
  // A dead key joins the letter that follows: tilde and n give ñ, acute and e give é. The Shift
  // pressed in between must not break the pair.
  press(Qt::Key_Dead_Tilde);
  type("noz P");
  press(Qt::Key_Dead_Acute);
  press(Qt::Key_Shift);
  type("erez\t11");
  // Sent directly because press takes no text. The comma of the keypad has to work as the decimal
  // sign, so that 11, the comma and 25 make 11.25.
  QTest::sendKeyEvent(QTest::Click, window->windowHandle(), Qt::Key_Comma, ",", Qt::KeypadModifier);
  type("25\t");
  // Releases slowJump after the last key is sent. The Tab after 11,25 goes round from the last
  // entry to "Peso:", and focusedName waits for that, which is why it is checked before the
  // variables.
  typedAll.set_value();
  EXPECT_EQ(focusedName(), "Peso:");
  EXPECT_EQ(weight, 70.5);
  EXPECT_EQ(note.str(), "");
  EXPECT_EQ(name.str(), "Muñoz Pérez");
  EXPECT_EQ(urea, 11.25);
}

TEST_F(Widgets, KeysPressedDuringALongBatchDoNotDismissItsMessage) {
  // Written by the test while the procedure reads it in its loop, hence atomic.
  std::atomic<bool> done = false;
  open(button("Procesar", [&] {
    while (!done) yield();
    message(Message{.text = "Proceso terminado", .title = "Fin"});
  }));
  // The first Enter presses "Procesar"; the other two arrive while the batch is running.
  type("\n\n\n");
  // Long enough for the busy cursor to have appeared. It must be gone again once the message is
  // up.
  QTest::qWait(1100);
  EXPECT_TRUE(QApplication::overrideCursor());
  done = true;
  // "Fin" is still open, so the two spare Enters were dropped and not kept as an answer to it.
  EXPECT_THAT(titles(), ElementsAre("Prueba", "Fin"));
  EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(Widgets, RedrawingKeepsWhatIsBeingTyped) {
  // With manual timers the tick comes exactly between "Gó" and "mez", when advanceTimers is
  // called, and not at some moment that depends on the machine.
  setTimers(Timers::Manual);
  show({.first = [&] {
    Window form("Antes");
    form.onOpen = [&] { form.setTimer(100); };
    form.onTimer = [&] { form.title = "Después"; };
    form.run(entry("Nombre:", name, "@s20"));
  }});
  type("Gó");
  advanceTimers(100);
  // The new title shows that the redraw has taken place before the rest of the name is typed.
  waitUntil([&] { return titles().front() == "Después"; });
  type("mez\t");
  settle();
  EXPECT_EQ(name.str(), "Gómez");
}

TEST_F(Widgets, ARefusedEntryStopsTheClickAndKeepsTheFocus) {
  uint8_t ticked = 0;
  open(column(
      {entry("Peso:", weight, "@n6.2"), entry("Nota:", note, "@s20"), check("Otro", ticked)}));
  // One target would take the focus and the other would change its value; neither may happen while
  // "7x" stands in a numeric entry.
  for (const char* target : {"Nota:", "Otro"}) {
    type("7x");
    click(target);
    EXPECT_EQ(focusedName(), "Peso:");
  }
  EXPECT_EQ(ticked, 0);
  // The 7 replaces the refused text instead of joining it, for the entry ends as 7.00. Those
  // decimals come from the format @n6.2, applied when the entry is accepted.
  type("7");
  click("Nota:");
  EXPECT_EQ(focusedName(), "Nota:");
  EXPECT_EQ(static_cast<QLineEdit*>(widget("Peso:"))->text().toStdString(), "7.00");
}

TEST_F(Widgets, TabsOptionsChecksAndTextBoxesWorkFromTheKeyboard) {
  uint8_t level = 0;
  uint8_t ticked = 0;
  const Control tabs = sheet(
      {tab("Uno", {entry("Peso:", weight, "@n6.2")}),
       tab("Dos", {options("Nivel", level, {{"Leve", 1}, {"Grave", 2}}), check("Otro", ticked),
                   textBox("Nota:", note), dropList("Nombre:", name).items({"Ana", "Luz"})})});
  open(tabs);
  // A Tab is needed to reach "Peso:". Ctrl+PageDown then turns to the second tab and must accept
  // the 70 on the way.
  type("\t70");
  press(Qt::Key_PageDown, Qt::ControlModifier);
  type("\t");
  // level starts at 0 with no option chosen, so the first Down picks "Leve" (1) and the second
  // "Grave" (2).
  press(Qt::Key_Down);
  press(Qt::Key_Down);
  // Tab to the check, space to tick it, Tab to the text box, where Enter starts a new line instead
  // of leaving. The twentieth character typed is the space after "ya", and the value compared
  // below ends just before it.
  type("\t \tuna\ndos y lo que ya no cabe\t");
  // On a closed drop list without a value, Down takes the first item and stores it without a
  // further Tab.
  press(Qt::Key_Down);
  settle();
  EXPECT_EQ(weight, 70);
  EXPECT_EQ(level, 2);
  EXPECT_EQ(ticked, 1);
  EXPECT_EQ(note.str(), "una\ndos y lo que ya");
  EXPECT_EQ(name.str(), "Ana");
}

TEST_F(Widgets, ACheckWhoseCaptionShortensKeepsItsNeighbourInPlace) {
  uint8_t active = 1;
  uint8_t authorised = 1;
  const Control first = check("Solo de Alta", active);
  first.onAccept([&] { first.caption(active ? "Solo de Alta" : "Todos"); });
  open(row({first, check("Solo Autorizados", authorised), stretch()}));
  const QPoint before = pointOn("Solo Autorizados");
  click("Solo de Alta");
  settle();
  EXPECT_EQ(active, 0);
  EXPECT_TRUE(widget("Todos")->isVisible());
  EXPECT_EQ(pointOn("Solo Autorizados"), before);
}

TEST_F(Widgets, AUnitIsMutedUnlessItHasAStyleOfItsOwn) {
  open(fields({entry("Hb:", weight, "@n6.2").unit("%", Style::Bold),
               entry("Urea:", urea, "@n6.2").unit("mg%")}));
  // Finds the label with exactly that text. When there is none it hands back some other label, so
  // that the test fails with the text in its message instead of following a null pointer.
  const auto unit = [&](const QString& text) -> const QLabel& {
    const QLabel* found = nullptr;
    for (const QLabel* each : window->findChildren<QLabel*>()) {
      if (each->text() == text) found = each;
    }
    EXPECT_TRUE(found) << text.toStdString();
    return found ? *found : *window->findChild<QLabel*>();
  };
  EXPECT_TRUE(unit("%").font().bold());
  EXPECT_FALSE(unit("mg%").font().bold());
  EXPECT_LT(unit("mg%").font().pixelSize(), unit("%").font().pixelSize());
}

// Between a heading and the edge that it stands at.
constexpr int kHeadingPadding = 7;

// The columns of the text that the headings' pixels span, between two of the header's sections.
std::pair<int, int> inkBetween(const QImage& header, int left, int right) {
  // The range starts inside out, and without dark pixels it stays so: first is greater than last.
  // The clipped heading below is recognised by that.
  int first = right;
  int last = left - 1;
  for (int x = left; x < right; ++x) {
    for (int y = 0; y < header.height(); ++y) {
      if (qGray(header.pixel(x, y)) < 110) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  }
  return {first, last};
}

TEST_F(Widgets, AListTakesTheWidthsAndHeadingPlacesOfItsFormat) {
  const Control list(ControlKind::List);
  // units, indent and the offset in a HeadingPlace count quarters of an average character's width.
  // With characters 8 pixels wide, 36 units are 72 pixels.
  list.node().view.columns = {
      {.heading = "Cob", .width = 4, .units = 36, .headingPlace = HeadingPlace{Align::Right, 1}},
      {.heading = "Nro", .width = 14, .units = 60, .align = Align::Right, .indent = 20},
      {.group = "Pac", .width = 50, .units = 139, .groupPlace = HeadingPlace{Align::Left, 45}},
      {.heading = "Estado", .width = 1, .units = 4, .align = Align::Right}};
  list.node().view.rows = {{"27", "1001", "ACOSTA, ANA", "1"},
                           {"2728", "1002", "BRAVO, BRUNO", "1"}};
  // Makes the first row current, so that the cell measured below, in the second row, is drawn
  // without the highlight.
  list.node().view.index = 0;
  // The long label makes the window much wider than the four columns; only then would stretched
  // columns be noticed.
  open(column({list.lines(3), label(std::string(150, 'x'))}));
  settle();
  const QHeaderView* found = nullptr;
  // A table also has a vertical header for its rows, so the orientation decides.
  for (const QHeaderView* each : window->findChildren<QHeaderView*>()) {
    if (each->orientation() == Qt::Horizontal) found = each;
  }
  ASSERT_TRUE(found);
  const QHeaderView& header = *found;
  const int unit = QFontMetrics(QFont{}).averageCharWidth();
  std::vector<int> widths;
  for (int i = 0; i < header.count(); ++i) widths.push_back(header.sectionSize(i) * 4 / unit);
  // Not stretched over a list that is wider than them all.
  EXPECT_THAT(widths, ElementsAre(36, 60, 139, 4));
  EXPECT_GT(header.width(), header.length() + 100);

  const QImage drawn = const_cast<QHeaderView&>(header).grab().toImage();
  // Leaves out one pixel at either side of the section, where a dividing line could be taken for
  // text.
  const auto ink = [&](int section) {
    const int left = header.sectionViewportPosition(section);
    return inkBetween(drawn, left + 1, left + header.sectionSize(section) - 1);
  };
  const int coverage = header.sectionSize(0);
  EXPECT_GT(ink(0).first, coverage / 3) << "at the right";
  EXPECT_GE(ink(0).second, coverage - kHeadingPadding - 3);
  // The offset is measured from the left of the column: 45 units, or 90 pixels with characters 8
  // pixels wide, give or take 3 for the shape of the letter.
  EXPECT_NEAR(ink(2).first - header.sectionViewportPosition(2), 45 * unit / 4, 3);
  EXPECT_GT(ink(3).first, ink(3).second) << "a heading that does not fit is clipped";

  // A cell given an indent stands that far in from its side; the row is not the current one.
  const auto* page = window->findChild<QTableWidget*>();
  const QImage cell = page->viewport()->grab(page->visualItemRect(page->item(1, 1))).toImage();
  EXPECT_NEAR(cell.width() - 1 - inkBetween(cell, 0, cell.width()).second, 20 * unit / 4, 3);
}

TEST_F(Widgets, SecondHalfOfADoubleClickDoesNotReachTheWindowUnderANotice) {
  int presses = 0;
  open(button("Aviso", [&] {
    ++presses;
    Window notice("Aviso abierto");
    notice.takesClicks = true;
    // The comma closes the notice and then returns true, which reports the input as handled. With
    // takesClicks set, clicks come here as well as keys.
    notice.onKey = [&](const Input&) { return notice.close(), true; };
    // Large enough for the notice to lie over the button that opened it.
    notice.run(label("Lea esto").width(60).lines(12));
  }));
  const QPoint point = pointOn("Aviso");
  type("\n");
  settle();
  // The first press closes the notice. The second falls on the same point, where the button is now
  // uncovered, and must not press it: presses stays at 1, from the Enter.
  QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, point);
  EXPECT_THAT(titles(), ElementsAre("Prueba"));
  EXPECT_EQ(presses, 1);
}

TEST_F(Widgets, FileDialogAnswersWithThePathOrWithNothing) {
  writeBytes("LAB.TXT", "x");
  std::vector<std::string> chosen;
  open(button("Buscar",
              [&] { chosen.push_back(chooseFile("Archivo", "", "Texto|*.txt").value_or("-")); }));
  // The first Enter presses "Buscar", the name goes into the dialog, and the last Enter accepts
  // it. In the second round Esc leaves chooseFile without a value, recorded as "-".
  type("\nLAB.TXT\n");
  settle();
  type("\n");
  press(Qt::Key_Escape);
  settle();
  EXPECT_THAT(chosen, ElementsAre(folder.path() + "/LAB.TXT", "-"));
}

TEST_F(Widgets, EscOnAnOpenDropListClosesTheListAlone) {
  open(column({entry("Nota:", note, "@s20"), dropList("Nombre:", name).items({"Ana", "Luz"})}));
  click("Nombre:");
  settle();
  QWidget* list = QApplication::activePopupWidget();
  ASSERT_TRUE(list);
  // The open list is a window of its own, so the key is sent to its handle and not to the main
  // window's.
  QTest::sendKeyEvent(QTest::Click, list->windowHandle(), Qt::Key_Escape, QString(), {});
  settle();
  EXPECT_FALSE(QApplication::activePopupWidget());
  EXPECT_THAT(titles(), ElementsAre("Prueba"));
  EXPECT_EQ(name.str(), "");
  // A second Esc does close the window, which shows that the first one was used up by the list.
  press(Qt::Key_Escape);
  EXPECT_THAT(titles(), ElementsAre());
}

TEST_F(Widgets, OnlyAMessageThatEscAnswersHasACloseBox) {
  std::vector<int> answers;
  open(button("Preguntar", [&] {
    answers.push_back(message(Message{.text = "¿Sigue?", .buttons = BUTTON_YES | BUTTON_NO}));
    answers.push_back(message(Message{.text = "¿Borra?", .buttons = BUTTON_OK | BUTTON_CANCEL}));
  }));
  // Counts the close boxes in sight; hidden ones do not matter.
  const auto closeBoxes = [&] {
    settle();
    return std::ranges::count_if(window->findChildren<QAbstractButton*>(), [](auto* button) {
      return button->isVisible() && button->accessibleName() == "Cerrar";
    });
  };
  type("\n");
  // Yes and No leave Esc without an answer, so the message stays and has no close box. The Enter
  // below answers it with Yes.
  press(Qt::Key_Escape);
  EXPECT_EQ(titles().size(), 2);
  EXPECT_EQ(closeBoxes(), 1) << "the window's own";
  type("\n");
  EXPECT_EQ(closeBoxes(), 2);
  // Two close boxes are in sight and click takes the one opened last, the message's. It answers as
  // Esc would, with Cancel.
  click("Cerrar");
  settle();
  EXPECT_THAT(answers, ElementsAre(BUTTON_YES, BUTTON_CANCEL));
}

// A value quoted from a file can be any size; the box and its button stay in sight all the same,
// even on a small screen.
TEST_F(Widgets, AMessageQuotingAHugeValueStaysOnTheScreen) {
  // One word without a single space, so that wrapping between words cannot make it fit.
  const std::string code(700'000, '7');
  std::string lines;
  // A message starts a new line at each "|", so this text has 100 lines of wide letters.
  for (int i = 0; i < 100; ++i) lines += std::string(49, 'W') + "|";
  show({.first = [&] {
    message("Error al agregar CIUDAD |CODIGO.." + code + "|NOMBRE:  " + std::string(30, 'B'));
    message(lines);
  }});
  // Climbs from the OK button to the window around it, then checks that this box lies within the
  // main window and the button within the box.
  const auto expectInSight = [&](const char* shape) {
    const QWidget* ok = widget("OK");
    const QWidget* box = ok;
    while (!dynamic_cast<const ChildWindow*>(box)) box = box->parentWidget();
    const QRect frame(box->mapTo(window.get(), QPoint(0, 0)), box->size());
    EXPECT_TRUE(window->rect().contains(frame)) << shape;
    EXPECT_TRUE(box->rect().contains(QRect(ok->mapTo(box, QPoint(0, 0)), ok->size()))) << shape;
    // As wide as a message of ordinary words.
    EXPECT_LT(box->width(), 800) << shape;
  };
  expectInSight("a long word");
  // Done while the first message is still open, so that the second one opens on the low screen.
  window->resize(1024, 400);
  type("\n");
  expectInSight("many lines");
  type("\n");
  EXPECT_THAT(titles(), ElementsAre());
}

// What a screen reader finds, from the main window down: roles and names, values that are set, a
// description that says more than the name, and which windows are modal.
void collectAccessible(QAccessibleInterface* node, std::vector<std::string>& found) {
  const QString name = node->text(QAccessible::Name);
  QString value = node->text(QAccessible::Value);
  // Some texts, such as a document's, have no value of their own and are read through the text
  // interface instead.
  if (const QAccessibleTextInterface* text = node->textInterface(); text && value.isEmpty()) {
    value = text->text(0, text->characterCount());
  }
  const QString description = node->text(QAccessible::Description);
  // Puts a node on one line, for example "Grave (x)" for a chosen option or "Fin ~ Guardado
  // [modal]" for a message with a title.
  const QString shown =
      name + (value.isEmpty() ? "" : " = " + value) +
      // An alert that repeats its name would be heard twice.
      (description.isEmpty() || (description == name && node->role() != QAccessible::AlertMessage)
           ? ""
           : " ~ " + description) +
      (node->state().checked ? " (x)" : "") + (node->state().modal ? " [modal]" : "");
  // An invisible node is left out, but its children are still visited. The role goes in front as a
  // number, so that a button and a label of the same name stay apart.
  if (!node->state().invisible) {
    found.push_back(std::to_string(node->role()) + " " + shown.toStdString());
  }
  for (int i = 0; i < node->childCount(); ++i) {
    // An empty table may count a child that it does not have.
    if (QAccessibleInterface* child = node->child(i)) collectAccessible(child, found);
  }
}

TEST_F(Widgets, ScreenReaderFindsCommandsOptionsAndDropListsByTheirNames) {
  uint8_t level = 2;
  uint8_t shift = 0;
  name = "Luz";
  open(column({options("Nivel", level, {{"Leve", 1}, {"Grave", 2}}),
               options("Turno", shift, {{"Mañana", 1}, {"Tarde", 2}}),
               dropList("Nombre:", name).items({"Ana", "Luz"}), entry("Nota:", note, "@s20")}));
  std::vector<std::string> found;
  collectAccessible(QAccessible::queryAccessibleInterface(window.get()), found);
  // Compares whole lines in the format of collectAccessible, so "Mañana" without "(x)" also proves
  // that the option is not chosen.
  const auto has = [](QAccessible::Role role, const std::string& text) {
    return testing::Contains(std::to_string(role) + " " + text);
  };
  for (const char* command : {"Primero", "Localizar", "Agregar", "Repetir el valor anterior"}) {
    EXPECT_THAT(found, has(QAccessible::Button, command));
  }
  EXPECT_THAT(found, has(QAccessible::RadioButton, "Leve"));
  EXPECT_THAT(found, has(QAccessible::RadioButton, "Grave (x)"));
  // None is chosen yet.
  EXPECT_THAT(found, has(QAccessible::RadioButton, "Mañana"));
  EXPECT_THAT(found, has(QAccessible::RadioButton, "Tarde"));
  EXPECT_THAT(found, has(QAccessible::ComboBox, "Nombre: = Luz"));
}

TEST_F(Widgets, ScreenReaderHearsEachWindowByItsRoleAndEveryTextOnIt) {
  // Empty at first and found by its name "Estado"; once "Procesar" sets a caption, it is found by
  // that text.
  const Control status = label("").name("Estado").announced();
  const Control marks(ControlKind::List);
  marks.node().view.columns = {{.width = 1, .icon = true}, {.heading = "Nombre", .width = 20}};
  marks.node().view.rows = {{"*", "ACUÑA, BEATRIZ"}, {"", "ÁLVAREZ, NOEMÍ"}};
  // Out of order, as a report paints them: the totals line before the heading.
  const Page page = {{.place = {120, 30, 20, 5}, .text = "3"},
                     {.place = {10, 10, 80, 6}, .text = "DECLARACIÓN JURADA"},
                     {.kind = Mark::Kind::Rule, .place = {10, 17, 190, 0.3}},
                     {.place = {10, 30.2, 60, 5}, .text = "Total de pacientes:"}};
  const auto document = std::make_shared<Document>(Document{.title = "Informe", .pages = {page}});
  // Builds handlers that open a window without a title. Its accessible name then has to come from
  // the content: the first line that is not blank, or the headings of a table joined by " / ".
  const auto notice = [](Control content) { return [content] { Window("").run(content); }; };
  const Control called = column(
      {button("Avisar", [] { message("Proceso terminado"); }),
       button("Informar", [] { message(Message{.text = "Guardado", .title = "Fin"}); }),
       button("Alertar", notice(column({label("   "), label("ATENCIÓN !!\nSegunda línea")}))),
       button("Requerir", notice(table({{.heading = "DETERMINACION"}, {.heading = "FRECUENCIA"}},
                                       {{"HEMATOCRITO", "Mensual"}}))),
       button("Ver", [&] { ask(PreviewView{document}); }),
       button("Abrir", [] { chooseFile("Archivo", "", "Texto|*.txt"); })});
  open(column({display(
                   "", [] { return std::string("ACUÑA, BEATRIZ"); }, 30)
                   .name("Nombre Paciente"),
               button("", [] {}).icon(Icon::Search).name("Buscar Paciente"),
               button("Procesar", [&] { status.caption("PROCESO FINALIZADO"); }),
               button("Llamar", [&] { Window("Hija").run(called); }), status, marks.lines(2)}));
  // Qt's own prompt, in the language of the station.
  const std::string lookIn = QCoreApplication::translate("QFileDialog", "Look in:").toStdString();
  using enum QAccessible::Role;
  // The steps depend on their order: from the third message on, each act first closes what the
  // step before left open and then clicks the next button of "Hija". heard lists lines that must
  // be present; further ones are ignored.
  const struct {
    const char* step;
    std::function<void()> act;
    std::vector<std::pair<QAccessible::Role, std::string>> heard;
  } kSteps[] = {
      {"the first window",
       [] {},
       {{Window, "Prueba — Diálisis"},
        {MenuBar, "Menú principal"},
        {StatusBar, "Barra de estado"},
        {Dialog, "Prueba"},
        {EditableText, "Nombre Paciente = ACUÑA, BEATRIZ"},
        {Button, "Buscar Paciente"},
        {Notification, "Estado"},
        {Cell, "Marcado"}}},
      // A reader speaks a notification as it shows; no display here brings the event to one.
      {"a result that the procedure shows",
       [&] { click("Procesar"); },
       {{Notification, "PROCESO FINALIZADO"}}},
      {"a called window",
       [&] { click("Llamar"); },
       {{Window, "Hija — Diálisis"}, {Dialog, "Prueba"}, {Dialog, "Hija [modal]"}}},
      {"a plain message",
       [&] { click("Avisar"); },
       {{Window, "Diálisis"}, {AlertMessage, "Proceso terminado [modal]"}}},
      {"a message with a title",
       [&] { type("\n"), click("Informar"); },
       {{AlertMessage, "Fin ~ Guardado [modal]"}}},
      {"a notice without a title",
       [&] { type("\n"), click("Alertar"); },
       {{Dialog, "ATENCIÓN !! [modal]"}}},
      {"a notice of a table",
       [&] { press(Qt::Key_Escape), click("Requerir"); },
       {{Dialog, "DETERMINACION / FRECUENCIA [modal]"}}},
      {"the previewer",
       [&] { press(Qt::Key_Escape), click("Ver"); },
       {{Dialog, "Vista previa - Informe [modal]"},
        {ComboBox, "Zoom: = Ancho de página ~ Acercar (+) o alejar (-)"},
        {Document, "Páginas = DECLARACIÓN JURADA\nTotal de pacientes: 3"}}},
      {"the file dialog",
       [&] { press(Qt::Key_Escape), click("Abrir"); },
       {{Dialog, "Archivo [modal]"},
        {ComboBox, lookIn + " = " + folder.path()},
        {Button, "Directorio superior ~ Ir al directorio superior"},
        {ComboBox, "Tipo: = Texto (*.txt)"}}},
  };
  for (const auto& step : kSteps) {
    step.act();
    settle();
    std::vector<std::string> found;
    collectAccessible(QAccessible::queryAccessibleInterface(window.get()), found);
    for (const auto& [role, heard] : step.heard) {
      EXPECT_THAT(found, testing::Contains(std::to_string(role) + " " + heard)) << step.step;
    }
  }
  press(Qt::Key_Escape);
}

TEST_F(Widgets, AWindowOfAGivenWidthCutsOffWhatLiesBeyondAndWidensToTheRight) {
  show({.first = [] {
    Window window("Prueba");
    window.width = 100;
    // Each click switches the width between 100 and 300 while the window is open.
    window.run(row({button("Ancho", [&] { window.width = window.width == 100 ? 300 : 100; }),
                    label(std::string(120, 'x'))}));
  }});
  const QLabel* beyond = nullptr;
  for (const QLabel* each : window->findChildren<QLabel*>()) {
    if (each->text().startsWith("xxx")) beyond = each;
  }
  ASSERT_TRUE(beyond);
  const QWidget* shown = beyond;
  while (!dynamic_cast<const ChildWindow*>(shown)) shown = shown->parentWidget();
  const auto frame = [&] { return shown->geometry(); };
  const QRect narrow = frame();
  // The right end of the label lies outside the window, and still no scroll bar may appear.
  EXPECT_GT(beyond->mapTo(shown, QPoint(beyond->width(), 0)).x(), narrow.width());
  for (QScrollBar* bar : window->findChildren<QScrollBar*>()) EXPECT_FALSE(bar->isVisible());

  click("Ancho");
  settle();
  // The corner stays where it was, so the window grows to the right and is not centred again.
  // Three times the width holds to within 20 pixels, and narrowing it restores the very same
  // frame.
  EXPECT_EQ(frame().topLeft(), narrow.topLeft());
  EXPECT_NEAR(frame().width(), 3 * narrow.width(), 20);
  click("Ancho");
  settle();
  EXPECT_EQ(frame(), narrow);
}

TEST_F(Widgets, OptionsInAGroupHaveTheirPromptAboveThemAndNoFrameOfTheirOwn) {
  uint8_t level = 0;
  open(group("NIVEL", {options("Nivel:", level, {{"Leve", 1}, {"Grave", 2}})}));
  const auto boxes = window->findChildren<QGroupBox*>();
  // A single box, the group's own; the options must not add a second one with their prompt as its
  // title.
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes[0]->title(), "NIVEL");
  const QLabel* prompt = nullptr;
  for (const QLabel* each : window->findChildren<QLabel*>()) {
    if (each->text() == "Nivel:") prompt = each;
  }
  ASSERT_TRUE(prompt);
  const QWidget* first = widget("Leve");
  // The prompt may touch the first option but not overlap it. Both are mapped to the main window
  // because they need not share a parent.
  EXPECT_LT(prompt->mapTo(window.get(), QPoint(0, prompt->height())).y(),
            first->mapTo(window.get(), QPoint()).y() + 1);
  EXPECT_EQ(prompt->mapTo(window.get(), QPoint()).x(), first->mapTo(window.get(), QPoint()).x());
}

}  // namespace
}  // namespace dialisis
