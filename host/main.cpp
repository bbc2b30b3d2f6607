#include <QApplication>
#include <QScreen>
#include <clocale>
#include <iostream>

#include "host/main_window.h"
#include "platform/desktop/theme.h"

int main(int argc, char** argv) {
  using namespace dialisis;
  const Session session = startSession(std::vector<std::string>(argv + 1, argv + argc));
  if (!session.problem.empty()) std::cerr << session.problem << '\n';
  if (session.misused) return 2;

  // Qt would take options of its own from among a procedure's arguments.
  int programOnly = 1;
  QApplication application(programOnly, argv);
  // Qt has just taken the station's locale, whose decimal comma would corrupt every .xlsx written.
  std::setlocale(LC_NUMERIC, "C");
  applyTheme();
  MainWindow window(session);
  // Maximising needs a window manager, and so does the keyboard's focus unless it is asked for.
  window.setGeometry(window.screen()->availableGeometry());
  window.showMaximized();
  window.activateWindow();
  QApplication::exec();
  return window.hasFailed() ? 1 : 0;
}
