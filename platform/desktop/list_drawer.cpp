/*
 * Shows one page of rows as a table with a separate scroll bar, and leaves all movement to the
 * procedure behind it. Clicks, wheel turns and scroll actions are caught before Qt's widgets act
 * on them and are sent on as input. The rows, the selected one and the thumb change when draw()
 * copies them from the view. When the number of rows that fit is not the one the view counts on,
 * settle() reports it.
 */
#include <QApplication>
#include <QBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolTip>

#include "platform/desktop/control_drawer.h"
#include "platform/desktop/icons.h"
#include "platform/desktop/list_header.h"
#include "platform/desktop/texts.h"

namespace dialisis {
namespace {

constexpr int kRowHeight = 22;
constexpr int kWheelNotch = 120;
constexpr int kMarkRole = Qt::UserRole;
// In pixels, from the side at which the text stands.
constexpr int kIndentRole = Qt::UserRole + 1;

// The indent replaces the padding on the side at which the text is aligned, but is at least as
// large; centred text has plain padding on both sides. paint and helpEvent share this box, so the
// tip goes by the same width as the shortened text.
QRect textBox(QRect cell, const QModelIndex& index) {
  const int indent = std::max(ListHeader::kPadding, index.data(kIndentRole).toInt());
  const int alignment = index.data(Qt::TextAlignmentRole).toInt();
  const int left = alignment & Qt::AlignLeft ? indent : ListHeader::kPadding;
  const int right = alignment & Qt::AlignRight ? indent : ListHeader::kPadding;
  return cell.adjusted(left, 0, -right, 0);
}

class CellPainter : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& cell) const override {
    const bool current = option.state & QStyle::State_Selected;
    // Without the focus the current row is still marked, in the tint instead of the full accent.
    const bool lit = current && option.widget->hasFocus();
    if (current) painter->fillRect(option.rect, lit ? colour::kAccent : colour::kAccentTint);
    if (cell.data(kMarkRole).toBool()) {
      return mark_.paint(painter, option.rect.adjusted(0, 3, 0, -3), Qt::AlignCenter,
                         lit ? QIcon::Selected : QIcon::Normal);
    }
    const QRect box = textBox(option.rect, cell);
    painter->setPen(lit ? QColor(Qt::white) : option.palette.text().color());
    painter->drawText(
        box, cell.data(Qt::TextAlignmentRole).toInt() | Qt::TextSingleLine,
        option.fontMetrics.elidedText(cell.data().toString(), Qt::ElideRight, box.width()));
  }

  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& cell) override {
    const QString text = cell.data().toString();
    if (option.fontMetrics.horizontalAdvance(text) <= textBox(option.rect, cell).width()) {
      return false;
    }
    QToolTip::showText(event->globalPos(), plainTip(text), view->viewport(), option.rect);
    return true;
  }

 private:
  const QIcon mark_ = iconOf(Icon::Marked);
};

class Page : public QTableWidget {
 public:
  explicit Page(const ControlView& view)
      : QTableWidget(0, view.columns.size()),
        header(new ListHeader(view.columns)),
        characters_(view.width),
        lines_(view.lines ? view.lines : 18) {
    setHorizontalHeader(header);
    header->show();
    // ListHeader paints from its own columns, so these labels are not what appears on screen. They
    // are what the model answers when asked for a heading, for instance by a screen reader.
    QStringList headings;
    for (auto& column : view.columns) headings << qt(column.group + " " + column.heading).trimmed();
    setHorizontalHeaderLabels(headings);
    verticalHeader()->hide();
    // The minimum goes down first, or a style with a taller one could keep the rows from being
    // kRowHeight high, on which settle() and heightFor() count.
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    setItemDelegate(new CellPainter(this));
    // The table holds a single page and must not scroll by itself; ListDrawer puts its own bar
    // beside it.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(ScrollPerPixel);
    setAutoScroll(false);
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setAlternatingRowColors(true);
    setShowGrid(false);
    setFocusPolicy(Qt::TabFocus);
  }

  QSize sizeHint() const override {
    const int width = characters_ ? widthOf(characters_, *this) : header->wantedWidth() + 20;
    return {std::max(width, characters_ ? 0 : 600), heightFor(lines_)};
  }
  QSize minimumSizeHint() const override { return {240, heightFor(std::min(lines_, 3))}; }

  ListHeader* const header;

 private:
  int heightFor(int rows) const { return header->sizeHint().height() + rows * kRowHeight + 2; }

  const int characters_;
  const int lines_;
};

class ListDrawer : public DrawerOf<QWidget> {
 public:
  ListDrawer(const ControlView& view, Send send)
      : DrawerOf(view, std::move(send)), page_(new Page(view)) {
    auto* layout = new QHBoxLayout(&self);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(page_);
    layout->addWidget(bar_);
    page_->setAccessibleName(qt(view.name));
    page_->viewport()->installEventFilter(this);
    bar_->installEventFilter(this);
    bar_->setRange(0, 100);
    // Without tracking, a drag moves the slider but not the value, so value() keeps the last thumb
    // that draw() set. On release the position is sent first, and then the slider goes back there.
    bar_->setTracking(false);
    connect(bar_, &QScrollBar::actionTriggered, this, &ListDrawer::scroll);
    connect(bar_, &QScrollBar::sliderReleased, this, [this] {
      this->send({.kind = Input::ScrollBar, .index = bar_->sliderPosition()});
      bar_->setSliderPosition(bar_->value());
    });
  }

  QWidget* focusTarget() const override { return page_; }

  // In 200 pixels 200 / 22 = 9 rows fit. If the view counts on 10, a Resize with 9 is sent and the
  // pair (9, 10) remembered, so that the same mismatch is not sent twice running. If send returns
  // false the pair stays as it was and the next call tries again. Once the numbers agree it is
  // cleared, and a later mismatch is told afresh.
  void settle() override {
    if (!page_->isVisible()) return;
    const std::pair mismatch(std::max(1, page_->viewport()->height() / kRowHeight),
                             view().pageRows);
    if (mismatch.first == mismatch.second) {
      reported_ = {};
    } else if (mismatch != reported_ && send({.kind = Input::Resize, .index = mismatch.first})) {
      reported_ = mismatch;
    }
  }

 private:
  void draw() override {
    const auto& rows = view().rows;
    page_->setRowCount(rows.size());
    for (int row = 0; row < page_->rowCount(); ++row) {
      for (int column = 0; column < page_->columnCount(); ++column) {
        fill(row, column, column < std::ssize(rows[row]) ? qt(rows[row][column]) : QString());
      }
    }
    page_->setCurrentCell(view().index, 0,
                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Measuring comes first, as share() divides the width by the claims that it raises.
    page_->header->measure(rows);
    page_->header->share(page_->viewport()->width());
    // A negative thumb hides the bar, and one that is being dragged is left alone.
    bar_->setVisible(view().thumb >= 0);
    if (!bar_->isSliderDown()) bar_->setValue(view().thumb);
  }

  void fill(int row, int column, const QString& text) {
    const ColumnView& format = view().columns[column];
    QTableWidgetItem* cell = page_->item(row, column);
    if (!cell) {
      // Alignment and indent come from the column and are set once, when the cell is made; the
      // text and the mark are renewed at each draw.
      cell = new QTableWidgetItem;
      cell->setData(Qt::TextAlignmentRole, alignmentOf(format.align).toInt());
      // A dialog unit is a quarter of the font's average character.
      cell->setData(kIndentRole, format.indent * page_->fontMetrics().averageCharWidth() / 4);
      page_->setItem(row, column, cell);
    }
    cell->setText(text);
    const bool marked = format.icon && !text.isEmpty();
    cell->setData(kMarkRole, marked);
    // A reader says what the mark means, not the character that stands for it.
    cell->setData(Qt::AccessibleTextRole, marked ? QStringLiteral("Marcado") : QString());
  }

  void scroll(int action) {
    // Qt emits actionTriggered after moving the slider's position but before taking it over as the
    // value. Putting the position back cancels the move, and the procedure gets the matching key
    // instead. A drag matches no entry here and is dealt with on release.
    constexpr std::pair<int, KeyCode> kKeys[] = {
        {QScrollBar::SliderSingleStepSub, KeyCode::Up},
        {QScrollBar::SliderSingleStepAdd, KeyCode::Down},
        {QScrollBar::SliderPageStepSub, KeyCode::PageUp},
        {QScrollBar::SliderPageStepAdd, KeyCode::PageDown}};
    for (const auto& [known, key] : kKeys) {
      if (action != known) continue;
      bar_->setSliderPosition(bar_->value());
      send({.kind = Input::ScrollBar, .key = key});
    }
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!self.isEnabled()) return false;
    if (event->type() == QEvent::Wheel) return turnWheel(*static_cast<QWheelEvent*>(event));
    if (watched == bar_) return false;
    switch (event->type()) {
      case QEvent::Resize:
        page_->header->share(page_->viewport()->width());
        // Queued, so that settle() runs after the current resize has been dealt with.
        QMetaObject::invokeMethod(this, &ListDrawer::settle, Qt::QueuedConnection);
        return false;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: click(*static_cast<QMouseEvent*>(event)); return true;
      case QEvent::MouseMove:
      // Swallowed along with the press, or the table could select rows by itself.
      case QEvent::MouseButtonRelease: return true;
      default: return false;
    }
  }

  void click(const QMouseEvent& event) {
    // The right button wins over a double click, and any other button counts as the left one.
    // Below the last row rowAt() gives -1, which is sent as it is.
    const KeyCode key = event.button() == Qt::RightButton             ? KeyCode::RightClick
                        : event.type() == QEvent::MouseButtonDblClick ? KeyCode::DoubleClick
                                                                      : KeyCode::LeftClick;
    send({.key = key, .index = page_->rowAt(event.pos().y())});
  }

  bool turnWheel(const QWheelEvent& event) {
    if (event.angleDelta().y() == 0) return false;
    // A notch of 120 towards the user at 3 lines adds 360, so 3 rows are sent. A touchpad step of
    // 8 adds 24, and five of them make a row. Division and remainder round towards zero, so the
    // rest keeps its sign in either direction.
    turned_ -= event.angleDelta().y() * QApplication::wheelScrollLines();
    if (const int rows = turned_ / kWheelNotch) send({.kind = Input::Wheel, .index = rows});
    turned_ %= kWheelNotch;
    return true;
  }

  Page* page_;
  QScrollBar* bar_ = new QScrollBar;
  // The rows that fitted and those that the procedure believed to, when it was last told.
  std::pair<int, int> reported_;
  // What a touchpad has turned short of a row.
  int turned_ = 0;
};

}  // namespace

DrawerPtr drawList(const ControlView& view, Send send) {
  return std::make_unique<ListDrawer>(view, std::move(send));
}

}  // namespace dialisis
