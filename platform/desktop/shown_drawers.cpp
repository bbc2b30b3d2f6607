/*
 * Draws labels, readouts, tables, pictures and progress bars. drawShown() picks the drawer for a
 * control's kind; the constructor makes the widget and settles the measures that stay fixed, and
 * draw() then brings its contents in line with the current view(). Since draw() can run again for
 * a view that has not changed, the table and the image compare with what they last drew and return
 * early. The roles given here are matched by the rules of the style sheet.
 */
#include <QAccessible>
#include <QGridLayout>
#include <QImageReader>
#include <QPainter>
#include <QProgressBar>
#include <algorithm>

#include "platform/desktop/control_drawer.h"
#include "platform/desktop/metrics.h"
#include "platform/desktop/plain_label.h"
#include "platform/desktop/texts.h"
#include "platform/desktop/theme.h"
#include "platform/system/disk.h"

namespace dialisis {
namespace {

class LabelDrawer : public DrawerOf<PlainLabel> {
 public:
  // Even a label without a width wraps rather than run off the screen.
  LabelDrawer(const ControlView& view, Send send)
      : DrawerOf(view, std::move(send),
                 view.announced ? new StatusLabel(view.width ? view.width : 160)
                                : new PlainLabel(view.width ? view.width : 160)) {}

 private:
  void draw() override {
    setRole(self, roleOf(view().style, ""));
    // Lines kept for a text that comes later fill from the top.
    const Qt::Alignment alignment = alignmentOf(view().align);
    // The mask drops the vertical part of the alignment and keeps the horizontal one, so a text
    // centred both ways becomes centred across and fixed to the top.
    self.setAlignment(view().lines ? (alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop
                                   : alignment);
    self.setText(qt(view().caption));
    // The room is kept whole, so that the window need not grow when the text comes.
    if (view().lines) {
      // A minimum, not a fixed height: 3 lines at a line spacing of 16 pixels keep 48, and a
      // longer text can still take more.
      self.setMinimumHeight(view().lines * self.fontMetrics().lineSpacing());
      if (view().width) self.setMinimumWidth(widthOf(view().width, self));
    }
    // Comes after setText(), so that the status label already holds the new caption when it is
    // told to announce.
    if (auto* status = dynamic_cast<StatusLabel*>(&self)) status->announce();
  }

  // Its caption, since that is what the screen shows; the name given only stands while it is blank.
  QString spokenName() const override {
    // Trimmed, so that a caption of nothing but spaces counts as blank and gives way to the name.
    const QString caption = qt(view().caption).trimmed();
    return caption.isEmpty() ? qt(view().name) : caption;
  }
};

class DisplayDrawer : public DrawerOf<Readout> {
 public:
  DisplayDrawer(const ControlView& view, Send send)
      : DrawerOf(view, std::move(send), new Readout(view.width)) {}

 private:
  void draw() override {
    setRole(self, roleOf(view().style, "display"));
    self.setAlignment(alignmentOf(view().align));
    // Read ahead of setText(), because the accessibility event needs both the old and the new
    // text.
    const QString before = self.text();
    self.setText(qt(view().text));
    if (self.text() == before || !QAccessible::isActive()) return;
    // Reports the whole text as replaced from position 0: going from "12" to "15", "12" goes out
    // and "15" comes in.
    QAccessibleTextUpdateEvent changed(&self, 0, before, self.text());
    QAccessible::updateAccessibility(&changed);
  }
};

class TableDrawer : public DrawerOf<QWidget> {
 public:
  TableDrawer(const ControlView& view, Send send) : DrawerOf(view, std::move(send)) {
    // The rules are the background, seen between the cells.
    setRole(self, "rule");
    cells_->setContentsMargins(1, 1, 1, 1);
    cells_->setSpacing(1);
    // Columns of given widths leave no room for the rules to fill.
    if (!view.columns.empty() && std::ranges::all_of(view.columns, &ColumnView::units)) {
      // Starts at 1 for the rule at the left edge, as roomOf() counts just the rule after each
      // column. With an average character of 8 pixels, columns of 40 and 60 units give 1 + 80 +
      // 120 = 201.
      int width = 1;
      for (const ColumnView& column : view.columns) width += roomOf(column);
      self.setFixedWidth(width);
    }
  }

 private:
  void draw() override {
    // The count lets the first draw through even when there are no rows, so that the headings
    // still appear.
    if (cells_->count() && rows_ == view().rows) return;
    rows_ = view().rows;
    // Qt takes a destroyed child out of its parent's layout, so deleting the labels also empties
    // the grid.
    qDeleteAll(self.findChildren<QLabel*>());
    std::vector<std::string> headings;
    for (const ColumnView& column : view().columns) headings.push_back(column.heading);
    if (!std::ranges::all_of(headings, &std::string::empty)) addRow(0, headings, "cellHeading");
    // Row 0 of the grid belongs to the headings, so row n of the data goes to row n + 1. An index
    // outside the rows leaves none of them bold.
    for (int row = 0; row < std::ssize(rows_); ++row) {
      addRow(row + 1, rows_[row], row == view().index ? "cellBold" : "cell");
    }
  }

  // Of a column of a given width, in pixels, and the rule after it.
  int roomOf(const ColumnView& column) const {
    return column.units * self.fontMetrics().averageCharWidth() / 4;
  }

  void addRow(int row, const std::vector<std::string>& texts, const char* role) {
    // Goes by the columns and not by the texts: a short row is filled up with blank cells, and
    // texts beyond the last column are not shown.
    for (size_t i = 0; i < view().columns.size(); ++i) {
      const ColumnView& column = view().columns[i];
      constexpr int kMargins = 12;
      // Counted in digits. A column of 80 pixels loses 1 to the rule and 12 to the margins; the 67
      // left hold 9 digits of 7 pixels.
      const int wrapAt = column.units   ? (roomOf(column) - 1 - kMargins) / widthOf(1, self)
                         : column.width ? column.width
                                        : kLongestField;
      // A very narrow column would otherwise give a wrap width of zero or less.
      auto* cell = new PlainLabel(std::max(1, wrapAt));
      if (column.units) cell->setFixedWidth(roomOf(column) - 1);
      setRole(*cell, role);
      cell->setContentsMargins(kMargins / 2, 2, kMargins / 2, 1);
      cell->setAlignment(alignmentOf(column.align));
      if (i < texts.size()) cell->setText(qt(texts[i]));
      cells_->addWidget(cell, row, i);
      // The stretch grows to the widest cell so far, so spare width is shared out in proportion to
      // the contents.
      cells_->setColumnStretch(i, std::max(cells_->columnStretch(i), cell->sizeHint().width()));
    }
  }

  // Initialised before the constructor's body, which already uses it. The widget owns it as its
  // layout.
  QGridLayout* cells_ = new QGridLayout(&self);
  std::vector<std::vector<std::string>> rows_;
};

class Canvas : public QWidget {
 public:
  QImage image;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), colour::kLine);
    const QRect room = rect().adjusted(1, 1, -1, -1);
    painter.fillRect(room, Qt::white);
    // The frame and the white ground are painted by now, so a missing picture shows as an empty
    // box.
    if (image.isNull()) return;
    // A picture of 400 by 200 in a room of 100 by 100 becomes 100 by 50, and is then centred.
    QRect box({}, image.size().scaled(room.size(), Qt::KeepAspectRatio));
    box.moveCenter(room.center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(box, image);
  }
};

class ImageDrawer : public DrawerOf<Canvas> {
 public:
  ImageDrawer(const ControlView& view, Send send) : DrawerOf(view, std::move(send)) {
    // The size never follows the picture, which Canvas scales to fit.
    self.setFixedSize(widthOf(view.width ? view.width : 28, self),
                      (view.lines ? view.lines : 5) * self.fontMetrics().lineSpacing());
  }

 private:
  void draw() override {
    if (path_ == view().text) return;
    path_ = view().text;
    // A file that cannot be read gives a null image, which Canvas shows like an empty path.
    self.image = path_.empty() ? QImage() : QImageReader(qt(resolvePath(path_))).read();
    self.update();
  }

  std::string path_;
};

class ProgressDrawer : public DrawerOf<QProgressBar> {
 public:
  ProgressDrawer(const ControlView& view, Send send) : DrawerOf(view, std::move(send)) {
    self.setTextVisible(false);
    self.setFixedHeight(10);
    self.setMinimumWidth(widthOf(view.width ? view.width : 30, self));
  }

 private:
  // QProgressBar ignores a value outside its range, so without the clamp a 130 would leave the bar
  // where it was instead of full.
  void draw() override { self.setValue(std::clamp(view().index, 0, 100)); }
};

}  // namespace

// A kind without a case of its own is drawn as a label.
DrawerPtr drawShown(const ControlView& view, Send send) {
  switch (view.kind) {
    case ControlKind::Display: return std::make_unique<DisplayDrawer>(view, std::move(send));
    case ControlKind::Table: return std::make_unique<TableDrawer>(view, std::move(send));
    case ControlKind::Image: return std::make_unique<ImageDrawer>(view, std::move(send));
    case ControlKind::Progress: return std::make_unique<ProgressDrawer>(view, std::move(send));
    default: return std::make_unique<LabelDrawer>(view, std::move(send));
  }
}

}  // namespace dialisis
