// Makes typing ahead exact. While a procedure has yet to answer, nobody knows where the focus will
// be, so the gate holds the keyboard and the mouse back and afterwards replays them in order.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <deque>
#include <functional>
#include <memory>

class QKeyEvent;

namespace dialisis {

class InputGate : public QObject {
 public:
  struct Layers {
    // The id of the layer that takes input; 0 when there is none, or a menu or dialog of Qt's own
    // is over it. While there is one, Qt's shortcuts are silent.
    std::function<int()> innermost;
    // That layer sees each key before the focused widget does; true when it has dealt with it.
    std::function<bool(const QKeyEvent&)> key;
  };

  // Filters all the input of the application that `home` belongs to.
  InputGate(QWidget& home, Layers layers);

  void close() { closed_ = true; }
  // Replays until nothing is left or one of the events closes the gate again.
  void open();
  void discardHeld();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Held {
    QPointer<QWindow> window;
    std::unique_ptr<QEvent> event;
  };

  bool holding() const { return closed_ || !held_.empty(); }
  void replay();
  // True when the event is not for the widgets.
  bool intercept(QWindow& window, const QEvent& event);
  bool interceptKey(QWindow& window, const QKeyEvent& key);
  void deliver(QWindow& window, QEvent& event);

  QWidget& home_;
  Layers layers_;
  std::deque<Held> held_;
  bool closed_ = false;
  // The event on its way through the gate.
  const QEvent* passing_ = nullptr;
  // The combining form of the dead key last pressed.
  QChar accent_;
  // The layers that got the last click and the one before it.
  int lastClicked_ = 0;
  int clickedBefore_ = 0;
};

}  // namespace dialisis
