/*
 * Runs the real main window in an off-screen Qt application, so that a test can work it as a user
 * would. A session must be shown first, since this builds the window that the other methods act
 * on. Key and mouse events go to that window's native handle, while results are read back from its
 * widgets. Methods that look something up settle first; typing and pressing keys send at once.
 */
#include "tests/host/screen.h"

#include <QAbstractButton>
#include <QTableWidget>
#include <QTest>
#include <stdexcept>

#include "platform/desktop/child_window.h"
#include "platform/desktop/theme.h"
#include "platform/windows/runtime.h"

namespace dialisis {

Screen::Screen() {
  // QApplication keeps references to these, so they must outlive it.
  static int count = 1;
  static char name[] = "dialisis";
  static char* arguments[] = {name, nullptr};
  // The platform plugin is chosen as the application is constructed, so the environment has to be
  // set before.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("XDG_CONFIG_HOME", folder.path().c_str());
  application = std::make_unique<QApplication>(count, arguments);
  applyTheme();
}

void Screen::start(std::vector<std::string> words) {
  words.insert(words.begin(), {"--datos", folder.path(), "--centro", "105"});
  show(startSession(words));
}

void Screen::show(const Session& session) {
  window = std::make_unique<MainWindow>(session);
  window->resize(1366, 700);
  window->show();
  window->activateWindow();
  // A failed assertion returns from this method alone; the caller goes on.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  settle();
}

void Screen::type(const QString& text) {
  for (const QChar letter : text) {
    // Letter keys have the code of the capital: 'a' is sent as Key_A, with "a" as its text.
    const int key = letter == '\t'   ? int(Qt::Key_Tab)
                    : letter == '\n' ? int(Qt::Key_Return)
                                     : letter.toUpper().unicode();
    QTest::sendKeyEvent(QTest::Click, window->windowHandle(), Qt::Key(key), letter, {});
  }
}

void Screen::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::sendKeyEvent(QTest::Click, window->windowHandle(), key, QString(), modifiers);
}

void Screen::click(const QString& name) {
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, pointOn(name));
}

void Screen::doubleClickRow(int row) {
  settle();
  const auto* list = window->findChild<QTableWidget*>();
  // The rectangle is in the viewport's coordinates, not the table's, hence the mapping from the
  // viewport below.
  const QPoint cell = list->visualItemRect(list->item(row, 0)).center();
  QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {},
                     list->viewport()->mapTo(window.get(), cell));
}

void Screen::waitUntil(const std::function<bool()>& condition) {
  // Events are processed between checks. Throwing ends the test from any depth of helper calls.
  if (!QTest::qWaitFor(condition, 30'000)) throw std::runtime_error("the program does not answer");
}

// A procedure can go on by its own timer once the screen has settled, as a report's progress does,
// and the screen draws what it then shows at the next frame: only then has the program spoken.
void Screen::settle() {
  QApplication::processEvents();
  waitUntil([this] {
    const Desktop& desktop = window->desktop();
    // A zero wait only asks, so the event loop keeps running between checks.
    return desktop.settled() && waitUntilIdle(std::chrono::seconds(0)) &&
           desktop.showsLatestScene();
  });
}

QWidget* Screen::widget(const QString& name) {
  settle();
  QWidget* found = nullptr;
  for (QWidget* each : window->findChildren<QWidget*>()) {
    const auto* button = qobject_cast<QAbstractButton*>(each);
    // Without its shortcut mark, "&Salir" is found as "Salir".
    const QString caption = button ? button->text().remove('&') : QString();
    // There is no break: of several matches, the last one in Qt's child order wins.
    if (each->isVisible() && (each->accessibleName() == name || caption == name)) found = each;
  }
  if (!found) throw std::runtime_error("nothing on the screen is called " + name.toStdString());
  return found;
}

// A check or radio button is wider than the part of it that takes clicks.
QPoint Screen::pointOn(const QString& name) {
  const QWidget* target = widget(name);
  // A width of 200 gives x = 20, one of 30 gives 15.
  return target->mapTo(window.get(),
                       QPoint(std::min(target->width() / 2, 20), target->height() / 2));
}

std::vector<std::string> Screen::titles() {
  settle();
  std::vector<std::string> titles;
  // Direct children only, in Qt's child order.
  for (QObject* child : window->desktop().children()) {
    if (auto* open = dynamic_cast<ChildWindow*>(child)) {
      titles.push_back(open->accessibleName().toStdString());
    }
  }
  return titles;
}

std::string Screen::focusedName() {
  settle();
  return window->focusWidget()->accessibleName().toStdString();
}

std::vector<std::string> Screen::listed() {
  settle();
  const auto* list = window->findChild<QTableWidget*>();
  std::vector<std::string> rows;
  for (int row = 0; row < list->rowCount(); ++row) {
    // A selected row "Ana" is listed as ">Ana".
    rows.push_back((list->item(row, 0)->isSelected() ? ">" : "") +
                   list->item(row, 0)->text().toStdString());
  }
  return rows;
}

}  // namespace dialisis
