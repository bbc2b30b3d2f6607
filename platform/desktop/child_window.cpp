/*
 * Frames a content widget with a title bar and a rim, and keeps the frame inside its parent area.
 * Opening, dragging, a new content size and the content's own layout requests change the wanted
 * rectangle, which place() then turns into the real geometry. Since place() leaves the wanted
 * rectangle as it is, a window squeezed by a small area regains its size when the area grows. The
 * content sits in a scroll area, for areas too small to show it whole. Set onClose before open(),
 * which shows or hides the close box by it.
 */
#include "platform/desktop/child_window.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include "platform/desktop/icons.h"

namespace dialisis {
namespace {

constexpr int kTitleHeight = 26;
// The rim by which a window is resized.
constexpr int kRim = 4;
constexpr int kTitleInset = 12;
constexpr int kTitleButtonsWidth = 60;

class Veil : public QWidget {
 public:
  explicit Veil(QWidget* window) : QWidget(window) {
    // The veil handles no mouse events itself. Without this they would pass to the window, its
    // parent, where a double click on the title could still maximise it.
    setAttribute(Qt::WA_NoMousePropagation);
    setCursor(Qt::ArrowCursor);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QColor veil = colour::kWorkArea;
    veil.setAlpha(130);
    QPainter(this).fillRect(rect(), veil);
  }
};

QToolButton* titleButton(const char* name, const char* strokes) {
  auto* button = new QToolButton;
  button->setProperty("role", "title");
  button->setIcon(drawnIcon(strokes, Qt::white));
  button->setAccessibleName(name);
  button->setFocusPolicy(Qt::NoFocus);
  button->setFixedSize(26, kTitleHeight - 4);
  return button;
}

QFont bold(QFont font) {
  font.setBold(true);
  return font;
}

// No edge means the plain arrow; a left or right edge alone falls through to the horizontal
// cursor.
Qt::CursorShape cursorFor(Qt::Edges edges) {
  if (edges == (Qt::BottomEdge | Qt::RightEdge)) return Qt::SizeFDiagCursor;
  if (edges == (Qt::BottomEdge | Qt::LeftEdge)) return Qt::SizeBDiagCursor;
  if (edges == Qt::BottomEdge) return Qt::SizeVerCursor;
  return edges ? Qt::SizeHorCursor : Qt::ArrowCursor;
}

}  // namespace

ChildWindow::ChildWindow(QWidget* area, QWidget* content, Sizing sizing)
    : QWidget(area), sizing_(sizing), content_(content), scroller_(new QScrollArea) {
  // Moves must arrive with no button down too, so that the cursor can change over the rim.
  setMouseTracking(true);
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setFocusPolicy(Qt::NoFocus);
  // A child without a cursor of its own takes its parent's, so the resize cursor of the rim would
  // otherwise stay on over the content.
  scroller_->setCursor(Qt::ArrowCursor);
  scroller_->setWidgetResizable(true);
  scroller_->setWidget(content);
  scroller_->setMinimumSize(1, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kRim, 0, kRim, kRim);
  layout->setSpacing(0);
  layout->addLayout(makeTitleBar());
  layout->addWidget(scroller_, 1);
  // Made after the title bar and the scroller, so that it lies above both.
  veil_ = new Veil(this);
  area->installEventFilter(this);
  content->installEventFilter(this);
}

QLayout* ChildWindow::makeTitleBar() {
  auto* bar = new QHBoxLayout;
  // Holds the bar at 26 pixels, though its buttons are only 22 high and the close box may be
  // hidden.
  bar->addStrut(kTitleHeight);
  bar->addStretch();
  if (sizing_ == Resizable) {
    auto* maximise = titleButton("Maximizar", "M4 4 L12 4 L12 12 L4 12 Z");
    connect(maximise, &QToolButton::clicked, this, &ChildWindow::toggleMaximised);
    bar->addWidget(maximise);
  }
  auto* close = titleButton("Cerrar", "M4 4 L12 12 M12 4 L4 12");
  connect(close, &QToolButton::clicked, this, [this] { onClose(); });
  bar->addWidget(closeBox_ = close);
  return bar;
}

// The window is not resized here: around() counts the new title's width when a size is next worked
// out.
void ChildWindow::setTitle(const QString& title) {
  const QString shown = title.trimmed();
  if (std::exchange(title_, shown) == shown) return;
  setAccessibleName(title_);
  update();
}

bool ChildWindow::blocksOthers() const {
  if (alert_) return true;
  // Raising a window puts it last.
  for (const QObject* sibling : parent()->children()) {
    if (sibling == this) return false;
    const auto* window = dynamic_cast<const ChildWindow*>(sibling);
    if (window && window->isVisible()) return true;
  }
  return false;
}

void ChildWindow::open(std::optional<QPoint> place) {
  closeBox_->setVisible(bool(onClose));
  // The style sheet can change fonts and margins, so it must be applied before the content is
  // measured.
  ensurePolished();
  wanted_ = QRect(place.value_or(QPoint()), around(fitted(content_->sizeHint())));
  centred_ = !place;
  this->place();
  show();
  raise();
}

void ChildWindow::toggleMaximised() {
  maximised_ = !maximised_;
  place();
}

// Only a direction whose value changes is measured anew. Going from 0 x 0 to 300 x 0 makes the
// window 308 wide, or wider for a long title, and leaves its height alone.
void ChildWindow::setContentSize(QSize pixels) {
  const QSize was = std::exchange(contentSize_, pixels);
  if (was == pixels) return;
  ensurePolished();
  const auto policy = [](int given) {
    return given ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
  };
  scroller_->setHorizontalScrollBarPolicy(policy(pixels.width()));
  scroller_->setVerticalScrollBarPolicy(policy(pixels.height()));
  // What lies beyond is hidden by the window's edge, never squeezed into it.
  keepContentWhole();
  const QSize wanted = around(fitted(content_->sizeHint()));
  if (was.width() != pixels.width()) wanted_.setWidth(wanted.width());
  if (was.height() != pixels.height()) wanted_.setHeight(wanted.height());
  if (!isVisible()) return;
  // It widens and narrows to the right, as a window whose width the user changes.
  wanted_.moveTopLeft(pos());
  centred_ = false;
  place();
}

void ChildWindow::setActive(bool active) { veil_->setVisible(!active); }

void ChildWindow::scrollTo(QWidget* widget) { scroller_->ensureWidgetVisible(widget, 8, 8); }

// Adds the frame: a content of 200 x 100 needs 208 x 130, unless the title with its inset and
// buttons is wider than 208.
QSize ChildWindow::around(QSize content) const {
  const int title =
      QFontMetrics(bold(font())).horizontalAdvance(title_) + kTitleInset + kTitleButtonsWidth;
  return {std::max(content.width() + 2 * kRim, title), content.height() + kTitleHeight + kRim};
}

QSize ChildWindow::fitted(QSize content) const {
  return {contentSize_.width() ? contentSize_.width() : content.width(),
          contentSize_.height() ? contentSize_.height() : content.height()};
}

// The scroll area shrinks its content down to its minimum size. In a fixed direction that minimum
// becomes the size hint, so the surplus is cut off; 0 lifts it again in the other direction.
void ChildWindow::keepContentWhole() {
  const QSize hint = content_->sizeHint();
  content_->setMinimumSize(contentSize_.width() ? hint.width() : 0,
                           contentSize_.height() ? hint.height() : 0);
}

// For an area of 800 x 600, a window of 400 x 700 whose content cannot shrink and a scroll bar of
// 16, the result is 416 x 600, centred at 192, 0. Spare height is split two fifths above and three
// below. The size never exceeds the area, so the upper limits of the clamps are never negative.
void ChildWindow::place() {
  const QRect area = parentWidget()->rect();
  if (maximised_) return setGeometry(area);
  // One scroll bar must not call for the other.
  const QSize least = around(fitted(content_->minimumSizeHint()));
  const int bar = scroller_->verticalScrollBar()->sizeHint().width();
  const QSize bars(least.height() > area.height() ? bar : 0,
                   least.width() > area.width() ? bar : 0);
  const QSize size = (wanted_.size() + bars).boundedTo(area.size());
  const QSize spare = area.size() - size;
  const QPoint at =
      centred_ ? QPoint(spare.width() / 2, spare.height() * 2 / 5) : wanted_.topLeft();
  setGeometry(
      {{std::clamp(at.x(), 0, spare.width()), std::clamp(at.y(), 0, spare.height())}, size});
}

bool ChildWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == content_ && event->type() == QEvent::LayoutRequest) {
    if (!contentSize_.isNull()) keepContentWhole();
    const QSize needed =
        fitted(sizing_ == Resizable ? content_->minimumSizeHint() : content_->sizeHint());
    wanted_.setSize(wanted_.size().expandedTo(around(needed)));
    // Elsewhere the window only grows, but in a fixed direction it takes the exact size, which may
    // be smaller.
    if (contentSize_.width()) wanted_.setWidth(around(needed).width());
    if (contentSize_.height()) wanted_.setHeight(around(needed).height());
    place();
  }
  if (watched == parent() && event->type() == QEvent::Resize) place();
  return false;
}

// Qt's own chain would lead on into the windows underneath.
bool ChildWindow::focusNextPrevChild(bool next) {
  // The walk ends when it comes back to its start, so with no other candidate the focus stays put.
  // True is returned even then, or Qt would search on outside this window.
  QWidget* const start = focusWidget() ? focusWidget() : this;
  const auto step = [next](QWidget* from) {
    return next ? from->nextInFocusChain() : from->previousInFocusChain();
  };
  for (QWidget* other = step(start); other != start; other = step(other)) {
    if (isAncestorOf(other) && other->isVisible() && other->isEnabled() && !other->focusProxy() &&
        other->focusPolicy() & Qt::TabFocus) {
      other->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      break;
    }
  }
  return true;
}

Qt::Edges ChildWindow::edgesAt(QPoint point) const {
  Qt::Edges edges;
  if (sizing_ != Resizable || maximised_ || point.y() < kTitleHeight) return edges;
  // Along the 4-pixel rim, the last 16 pixels before a corner count for both edges, which makes
  // the corner easier to catch. The title bar has no edge, as it moves the window.
  constexpr int kCorner = 4 * kRim;
  edges.setFlag(Qt::LeftEdge, point.x() < kCorner);
  edges.setFlag(Qt::RightEdge, point.x() >= width() - kCorner);
  edges.setFlag(Qt::BottomEdge, point.y() >= height() - kCorner);
  return edges;
}

// Works from the geometry at the press, not from the last move, so that limits leave no drift.
// With a width of 300 and a least width of 200, pulling the left edge 150 to the right moves it
// only 100, and the right edge stays where it was.
QRect ChildWindow::dragged(QPoint to) const {
  const QPoint by = to - drag_->from;
  QRect box = drag_->geometry;
  if (!drag_->edges) return box.translated(by);
  const QSize slack = box.size() - around(content_->minimumSizeHint());
  if (drag_->edges & Qt::LeftEdge) box.adjust(std::min(by.x(), slack.width()), 0, 0, 0);
  if (drag_->edges & Qt::RightEdge) box.adjust(0, 0, std::max(by.x(), -slack.width()), 0);
  if (drag_->edges & Qt::BottomEdge) box.adjust(0, 0, 0, std::max(by.y(), -slack.height()));
  return box & parentWidget()->rect();
}

void ChildWindow::mousePressEvent(QMouseEvent* event) {
  // A press that a child ignores arrives here as well; childAt() keeps it from starting a drag.
  if (event->button() != Qt::LeftButton || maximised_ || childAt(event->pos())) return;
  const Qt::Edges edges = edgesAt(event->pos());
  if (edges || event->pos().y() < kTitleHeight) {
    // Global coordinates, since local ones would shift with the window as it moves.
    drag_ = {event->globalPosition().toPoint(), geometry(), edges};
  }
}

void ChildWindow::mouseMoveEvent(QMouseEvent* event) {
  if (!drag_ || !event->buttons()) return setCursor(cursorFor(edgesAt(event->pos())));
  wanted_ = dragged(event->globalPosition().toPoint());
  centred_ = false;
  place();
}

void ChildWindow::mouseReleaseEvent(QMouseEvent*) {
  // Resizing by the left edge moves the corner and is reported too; resizing by the right or
  // bottom edge alone is not.
  if (drag_ && drag_->geometry.topLeft() != pos() && onMoved) onMoved(pos());
  drag_.reset();
}

void ChildWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  if (sizing_ == Resizable && event->pos().y() < kTitleHeight) toggleMaximised();
}

void ChildWindow::leaveEvent(QEvent*) { unsetCursor(); }

void ChildWindow::paintEvent(QPaintEvent*) {
  const QColor frame = veil_->isVisible() ? colour::kMuted : colour::kAccent;
  QPainter painter(this);
  painter.fillRect(rect(), frame);
  painter.fillRect(rect().adjusted(1, kTitleHeight, -1, -1), colour::kWindow);
  painter.setPen(Qt::white);
  painter.setFont(bold(font()));
  const QRect box(kTitleInset, 0, width() - kTitleInset - kTitleButtonsWidth + 2, kTitleHeight);
  painter.drawText(box, Qt::AlignVCenter,
                   painter.fontMetrics().elidedText(title_, Qt::ElideRight, box.width()));
}

// The veil is in no layout, so it has to be sized by hand.
void ChildWindow::resizeEvent(QResizeEvent*) { veil_->setGeometry(rect()); }

}  // namespace dialisis
