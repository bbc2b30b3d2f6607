// The main window's work area: draws the procedures' scenes and sends them what the user does.
// One for the process, on the Qt thread.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "platform/desktop/drawer.h"
#include "platform/desktop/input_gate.h"

namespace dialisis {

class Desktop : public QWidget {
 public:
  // `onScene` is called after each scene has been drawn.
  explicit Desktop(std::function<void(const Scene&)> onScene);
  // Unwinds the procedures that are still running.
  ~Desktop() override;

  // What is typed from now on waits for the procedure's first window.
  void start(std::function<void()> procedure);
  // A command of the frame toolbar, for the innermost window.
  void command(int command);
  void closeDown();

  // The procedures have dealt with all that was sent, and the screen shows the outcome.
  bool settled() const { return !waiting_.isValid(); }
  // The scene that it drew last is still the procedures' latest.
  bool showsLatestScene() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Shown {
    Layer layer;
    std::unique_ptr<Drawer> drawer;
  };

  bool send(int layer, Input input);
  void await(uint64_t serial);
  void scheduleDrawing();
  void draw();
  void drawLayers(const std::vector<Layer>& layers);
  void stopWaiting(bool longWait);
  // The main window takes the title of the window in front, or none.
  void showFrontTitle();
  void showWaitCursor(bool shown);
  int layerInFront() const;
  bool innermostIsWindow() const;

  std::function<void(const Scene&)> onScene_;
  std::vector<Shown> shown_;
  std::shared_ptr<const Scene> drawn_;
  InputGate gate_;
  // The layer that takes input; none while a scene is half drawn.
  int innermost_ = 0;
  uint64_t awaited_ = 0;
  int beeps_ = 0;
  // Runs while the user waits for the procedures.
  QElapsedTimer waiting_;
  bool sawBatch_ = false;
  bool waitCursor_ = false;
  QElapsedTimer sinceDrawn_;
  QTimer drawTimer_;
  QTimer cursorTimer_;
};

}  // namespace dialisis
