// A framed window inside the main window's work area. It needs no window manager, leaves the frame
// toolbar within reach, and never leaves the area.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

class QScrollArea;

namespace dialisis {

class ChildWindow : public QWidget {
 public:
  enum Sizing { FitsContent, Resizable };

  // Takes `content`, and grows whenever that needs more room.
  ChildWindow(QWidget* area, QWidget* content, Sizing sizing);

  // The close box only asks. Without it, there is no close box.
  std::function<void()> onClose;
  std::function<void(QPoint)> onMoved;

  // A blank one leaves the title bar empty, as a plain message has it.
  void setTitle(const QString& title);
  const QString& title() const { return title_; }
  // What a screen reader names a window without a title by, such as its first heading.
  void setSpokenName(const QString& name) { spokenName_ = name; }
  const QString& spokenName() const { return spokenName_; }
  // A message, which a screen reader announces with its text, taken from the accessible
  // description. It blocks its procedure until it is answered.
  void setAlert() { alert_ = true; }
  bool isAlert() const { return alert_; }
  // Nothing under it takes input until it closes: it is an alert, or another window lies under it.
  bool blocksOthers() const;
  // At the content's size hint; centred when there is no place.
  void open(std::optional<QPoint> place = {});
  void toggleMaximised();
  // Of the content, in pixels: what lies beyond is cut off. 0 fits the window to its content in
  // that direction.
  void setContentSize(QSize pixels);
  // An inactive window is veiled and deaf to the mouse.
  void setActive(bool active);
  // Where the screen is so small that the content scrolls.
  void scrollTo(QWidget* widget);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Drag {
    QPoint from;
    QRect geometry;
    // None while the window is moved.
    Qt::Edges edges;
  };

  QLayout* makeTitleBar();
  QSize around(QSize content) const;
  // The content's size, or its least size, as the window gives it room.
  QSize fitted(QSize content) const;
  void keepContentWhole();
  Qt::Edges edgesAt(QPoint point) const;
  QRect dragged(QPoint to) const;
  void place();

  const Sizing sizing_;
  QWidget* content_;
  QScrollArea* scroller_;
  QWidget* veil_;
  QWidget* closeBox_;
  QString title_;
  QString spokenName_;
  QSize contentSize_{0, 0};
  // Where it would stand in an area large enough, unless maximised.
  QRect wanted_;
  bool alert_ = false;
  bool centred_ = true;
  bool maximised_ = false;
  std::optional<Drag> drag_;
};

}  // namespace dialisis
