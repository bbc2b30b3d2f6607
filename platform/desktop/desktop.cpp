#include "platform/desktop/desktop.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "platform/desktop/accessible.h"
#include "platform/desktop/child_window.h"
#include "platform/desktop/icons.h"
#include "platform/windows/runtime.h"

namespace dialisis {
namespace {

// In milliseconds.
constexpr int kFrame = 16;
constexpr int kWaitCursorDelay = 200;
constexpr int kLongWait = 1000;

}  // namespace

Desktop::Desktop(std::function<void(const Scene&)> onScene)
    : onScene_(std::move(onScene)),
      // Nothing yet: each later scene is drawn.
      drawn_(currentScene()),
      gate_(*this,
            {[this] { return layerInFront(); },
             [this](auto& key) { return layerInFront() && shown_.back().drawer->key(key); }}),
      beeps_(drawn_->beeps) {
  describeToScreenReaders();
  sinceDrawn_.start();
  drawTimer_.setSingleShot(true);
  drawTimer_.callOnTimeout(this, &Desktop::draw);
  cursorTimer_.setSingleShot(true);
  cursorTimer_.callOnTimeout(this, [this] { showWaitCursor(true); });
  setSceneListener(
      [this] { QMetaObject::invokeMethod(this, &Desktop::scheduleDrawing, Qt::QueuedConnection); });
  connect(qApp, &QApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive && innermostIsWindow()) {
      send(innermost_, {.kind = Input::Activate});
    }
  });
}

Desktop::~Desktop() {
  innermost_ = 0;
  stopProcedures();
  setSceneListener({});
  showWaitCursor(false);
}

void Desktop::start(std::function<void()> procedure) {
  startProcedure(std::move(procedure));
  // An input for no layer is dropped, but its serial tells when the procedure first waits.
  await(sendInput({.kind = Input::Activate}));
}

void Desktop::command(int command) {
  if (shown_.empty()) return;
  send(innermost_,
       {.kind = Input::Command, .index = command, .typed = shown_.back().drawer->takeTyped()});
}

void Desktop::closeDown() {
  await(dialisis::closeDown(shown_.empty() ? std::nullopt : shown_.back().drawer->takeTyped()));
}

bool Desktop::send(int layer, Input input) {
  if (layer != innermost_) return false;
  input.layer = layer;
  await(sendInput(std::move(input)));
  return true;
}

void Desktop::await(uint64_t serial) {
  awaited_ = serial;
  gate_.close();
  if (waiting_.isValid()) return;
  waiting_.start();
  cursorTimer_.start(kWaitCursorDelay);
}

bool Desktop::showsLatestScene() const { return drawn_ == currentScene(); }

void Desktop::scheduleDrawing() {
  const auto scene = currentScene();
  // An answer is not put off to the next frame, because keys may be waiting for it.
  const bool answer = !settled() && scene->handled >= awaited_ && !scene->busy;
  drawTimer_.start(answer ? 0 : std::max<int>(0, kFrame - sinceDrawn_.elapsed()));
}

void Desktop::draw() {
  sinceDrawn_.start();
  const auto scene = currentScene();
  const bool longWait = !settled() && waiting_.hasExpired(kLongWait);
  drawn_ = scene;
  drawLayers(scene->layers);
  if (std::exchange(beeps_, scene->beeps) < scene->beeps) QApplication::beep();
  if (scene->busy) {
    sawBatch_ |= !shown_.empty();
    await(awaited_);
  } else if (scene->handled >= awaited_) {
    stopWaiting(longWait);
  }
  onScene_(*scene);
  if (!settled()) return;
  // Without a window, the keys are the menus' only once the procedure has ended.
  if (!shown_.empty() || scene->procedures == 0) showFrontTitle();
  gate_.open();
}

// As a task bar would show it, once the window is ready for the keys.
void Desktop::showFrontTitle() {
  QString title;
  for (QObject* child : children()) {
    const auto* window = dynamic_cast<const ChildWindow*>(child);
    // Raising a window puts it last.
    if (window && window->isVisible()) title = window->title();
  }
  if (QWidget* main = this->window(); main != this) main->setWindowTitle(title);
}

void Desktop::drawLayers(const std::vector<Layer>& layers) {
  innermost_ = 0;
  std::vector<Shown> before = std::exchange(shown_, {});
  for (const Layer& layer : layers) {
    const auto old = std::ranges::find(before, layer.id, [](auto& each) { return each.layer.id; });
    if (old != before.end()) {
      if (old->layer.content != layer.content) old->drawer->update(*layer.content);
      shown_.push_back({layer, std::move(old->drawer)});
      continue;
    }
    const Stage stage{this, [this, id = layer.id](Input input) { return send(id, input); }};
    shown_.push_back(
        {layer, std::visit([&](auto& view) { return makeDrawer(view, stage); }, *layer.content)});
  }
  if (before.empty() != shown_.empty()) update();
  before.clear();
  if (shown_.empty()) return;
  innermost_ = shown_.back().layer.id;
  // A popup menu shields the window under it by itself, and should not dim it.
  const bool popup = std::holds_alternative<PopupView>(*shown_.back().layer.content);
  for (size_t i = 0; i + (popup ? 2 : 1) < shown_.size(); ++i)
    shown_[i].drawer->setInnermost(false);
  shown_.back().drawer->setInnermost(true);
}

void Desktop::stopWaiting(bool longWait) {
  // Keys pressed in impatience must not start a batch anew or dismiss its message unseen. A window
  // that was merely slow to answer still gets what was typed for it.
  const bool batch = std::exchange(sawBatch_, false) || !innermostIsWindow();
  if (longWait && batch) gate_.discardHeld();
  waiting_.invalidate();
  cursorTimer_.stop();
  showWaitCursor(false);
}

void Desktop::showWaitCursor(bool shown) {
  if (std::exchange(waitCursor_, shown) == shown) return;
  shown ? QApplication::setOverrideCursor(Qt::WaitCursor) : QApplication::restoreOverrideCursor();
}

int Desktop::layerInFront() const {
  return QApplication::activePopupWidget() || QApplication::activeModalWidget() ? 0 : innermost_;
}

bool Desktop::innermostIsWindow() const {
  return !shown_.empty() && std::holds_alternative<WindowView>(*shown_.back().layer.content);
}

void Desktop::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), colour::kWorkArea);
  if (!shown_.empty()) return;
  QRect emblem(0, 0, 160, 160);
  emblem.moveCenter(rect().center());
  painter.setOpacity(0.1);
  programIcon().paint(&painter, emblem);
}

}  // namespace dialisis
