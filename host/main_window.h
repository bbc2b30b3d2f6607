#pragma once

#include <QMainWindow>
#include <QMenuBar>
#include <map>
#include <vector>

#include "host/session.h"
#include "platform/desktop/desktop.h"

namespace dialisis {

// The menu, the frame toolbar and the status bar around the procedures' windows. It runs one menu
// entry at a time, because they all share the record buffers.
class MainWindow : public QMainWindow {
 public:
  // Opens the session's first procedure; or shows its problem, and then closes.
  explicit MainWindow(const Session& session);

  const Desktop& desktop() const { return desktop_; }
  // It has shown a problem or a halt.
  bool hasFailed() const { return failed_; }

 protected:
  // Stays open until every window has agreed to close.
  void closeEvent(QCloseEvent* event) override;

 private:
  void addMenus(const std::vector<Menu>& menus);
  void addToolbar();
  void addStatus(const std::string& centre);
  void follow(const Scene& scene);
  void endWith(const std::string& text);

  // The menu bar and the frame toolbar.
  QWidget* menuRow_ = new QWidget;
  QMenuBar* menuBar_ = new QMenuBar;
  std::vector<QMenu*> menus_;
  std::map<int, QAction*> commands_;
  bool closing_ = false;
  bool failed_ = false;
  Desktop desktop_;
};

}  // namespace dialisis
