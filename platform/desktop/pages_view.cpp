/*
 * Lays the pages out in one column and scrolls over it in pixels. The zoom and the viewport's size
 * give the pixels per millimetre, from which the page size, the pitch and the scroll ranges
 * follow, so arrange() must run after either changes. The current page is set by showPage() or
 * worked out from the scroll position, and pageChanged tells of both.
 */
#include "platform/desktop/pages_view.h"

#include <QScrollBar>
#include <algorithm>

#include "platform/desktop/theme.h"

namespace dialisis {
namespace {

// In pixels.
constexpr int kGap = 16;
constexpr int kScrollStep = 48;
constexpr double kActualSize = 96 / 25.4;
const QColor kDesk(0x5b, 0x64, 0x70);

}  // namespace

PagesView::PagesView(std::shared_ptr<const Document> document) : document_(std::move(document)) {
  setFrameShape(QFrame::NoFrame);
  // A bar that came and went would change the width that the zoom follows.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  verticalScrollBar()->setSingleStep(kScrollStep);
  horizontalScrollBar()->setSingleStep(kScrollStep);
}

// A page out of range is brought to the nearest one, so callers may overshoot.
void PagesView::showPage(int page) {
  page = std::clamp(page, 0, pageCount() - 1);
  // If the bar moves, scrollContentsBy() runs within this call and sets page_ by its own
  // reckoning, so page_ must be set after it.
  verticalScrollBar()->setValue(page * pitch());
  // The last pages may all be in sight without scrolling.
  page_ = page;
  // Needed even after setValue(), which tells nothing when the bar stays where it was.
  pageChanged();
}

void PagesView::setZoom(int zoom) {
  zoom_ = zoom;
  arrange();
}

int PagesView::percentage() const { return qRound(100 * pixelsPerMillimetre() / kActualSize); }

QString PagesView::pageText() const {
  if (document_->pages.empty()) return {};
  std::vector<const Mark*> texts;
  for (const Mark& mark : document_->pages[page_]) {
    if (mark.kind == Mark::Kind::Text && !QString::fromStdString(mark.text).trimmed().isEmpty()) {
      texts.push_back(&mark);
    }
  }
  // Texts whose baselines come to the same half millimetre stand on one line.
  std::ranges::stable_sort(texts, [](const Mark* a, const Mark* b) {
    // Baselines of 20.1 and 20.2 both round to 40, so the one further left comes first; 20.3
    // rounds to 41 and starts another line.
    return qRound(a->baseline() * 2) != qRound(b->baseline() * 2) ? a->baseline() < b->baseline()
                                                                  : a->place.x < b->place.x;
  });
  QString text;
  for (size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) {
      text += qRound(texts[i]->baseline() * 2) == qRound(texts[i - 1]->baseline() * 2) ? " " : "\n";
    }
    text += QString::fromStdString(texts[i]->text).trimmed();
  }
  return text;
}

double PagesView::pixelsPerMillimetre() const {
  if (zoom_ > 0) return kActualSize * zoom_ / 100;
  // The lower bound keeps the scale above zero in a tiny viewport. One 832 pixels wide leaves 800,
  // which for paper 210 mm wide makes 3.81 pixels per millimetre, or 101 %.
  const QSize room = (viewport()->size() - QSize(2 * kGap, 2 * kGap)).expandedTo({kGap, kGap});
  const double toWidth = room.width() / document_->width();
  return zoom_ == kPageWidth ? toWidth : std::min(toWidth, room.height() / document_->height());
}

QSize PagesView::pageSize() const {
  return (QSizeF(document_->width(), document_->height()) * pixelsPerMillimetre()).toSize();
}

int PagesView::pitch() const { return pageSize().height() + kGap; }

void PagesView::arrange() {
  // Changing the maximum may move the bar, and so replace page_, before showPage() returns to this
  // page.
  const int page = page_;
  const QSize room = viewport()->size();
  verticalScrollBar()->setPageStep(room.height());
  // Three pages at a pitch of 1000 take 3016 pixels with the last gap, so a viewport 900 high
  // scrolls as far as 2116.
  verticalScrollBar()->setMaximum(std::max(0, pageCount() * pitch() + kGap - room.height()));
  QScrollBar& across = *horizontalScrollBar();
  across.setPageStep(room.width());
  across.setMaximum(std::max(0, pageSize().width() + 2 * kGap - room.width()));
  across.setValue(across.maximum() / 2);
  showPage(page);
  viewport()->update();
}

void PagesView::resizeEvent(QResizeEvent*) { arrange(); }

void PagesView::scrollContentsBy(int, int) {
  // The page under the middle of the viewport counts, or under half a pitch if that is less, so a
  // bar at page * pitch() gives that very page. With a pitch of 1000 and a viewport 600 high, 600
  // gives page 0 and 800 gives page 1.
  const int middle = verticalScrollBar()->value() + std::min(viewport()->height(), pitch()) / 2;
  page_ = std::min(middle / pitch(), pageCount() - 1);
  pageChanged();
  viewport()->update();
}

void PagesView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), kDesk);
  const int scrolled = verticalScrollBar()->value();
  const int left = std::max(kGap, (viewport()->width() - pageSize().width()) / 2) -
                   horizontalScrollBar()->value();
  // The page before this one ends at or above the viewport's top, so painting can start here.
  for (int page = scrolled / pitch(); page < pageCount(); ++page) {
    const QRect paper(QPoint(left, kGap + page * pitch() - scrolled), pageSize());
    if (paper.top() > viewport()->height()) break;
    painter.fillRect(paper.translated(2, 3), kDesk.darker(140));
    painter.fillRect(paper, Qt::white);
    painter.save();
    painter.translate(paper.topLeft());
    // The painter works in millimetres from the paper's corner, so the move in pixels must come
    // before the scale.
    painter.scale(pixelsPerMillimetre(), pixelsPerMillimetre());
    painter_.paint(painter, document_->pages[page]);
    painter.restore();
  }
  // The arrows and page keys scroll the pages only while they hold the focus, so the user must see
  // when they do.
  if (hasFocus()) {
    painter.setPen(QPen(colour::kAccent, 2));
    painter.drawRect(QRectF(viewport()->rect()).adjusted(1, 1, -1, -1));
  }
}

void PagesView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  // The frame that paintEvent() draws depends on the focus.
  viewport()->update();
}

void PagesView::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

}  // namespace dialisis
