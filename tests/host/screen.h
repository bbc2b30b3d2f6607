#pragma once

#include <gmock/gmock.h>

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "host/main_window.h"
#include "tests/support/folder.h"
#include "tests/support/other_station.h"

namespace dialisis {

// The real main window on an empty folder, without a display, worked through the window system's
// own keys and clicks. Keys do not wait for the program; whatever looks at the screen does.
class Screen : public testing::Test {
 protected:
  Screen();

  // As centre 105, with those further words on the command line.
  void start(std::vector<std::string> words = {});
  void show(const Session& session);

  // "\t" is Tab and "\n" is Enter.
  void type(const QString& text);
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
  // On the widget of that accessible name or caption; of several, the last one opened.
  void click(const QString& name);
  void doubleClickRow(int row);

  void waitUntil(const std::function<bool()>& condition);
  void settle();
  QWidget* widget(const QString& name);
  QPoint pointOn(const QString& name);
  // Of the open windows, from the outermost.
  std::vector<std::string> titles();
  std::string focusedName();
  // The first column of the list, with ">" before the current row.
  std::vector<std::string> listed();

  DataFolder folder;
  OtherStation otherStation;
  std::unique_ptr<QApplication> application;
  std::unique_ptr<MainWindow> window;
};

}  // namespace dialisis
