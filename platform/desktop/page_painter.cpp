/*
 * Paints a page's marks in their order, so a later one covers those before it. A text is set at
 * one fixed pixel size and scaled to millimetres, while the other marks use their places as they
 * stand. Pictures are read at their first painting and then kept by path, so the same painter
 * should serve repeated paints.
 */
#include "platform/desktop/page_painter.h"

#include <QFontMetricsF>
#include <QImageReader>

#include "platform/printing/metrics.h"

namespace dialisis {
namespace {

// Pixel sizes are whole numbers, so every text is set in this one and scaled.
constexpr int kEmPixels = 256;
// Enough for print, and keeps a photograph from swelling every PDF.
constexpr int kLargestImage = 1200;
const QColor kShade(232, 236, 241);

QRectF rectOf(const Rect& place) { return {place.x, place.y, place.width, place.height}; }

// The wanted size is left out here, since paintText() brings it in through the scale.
QFont fontOf(const Font& wanted) {
  QFont font(QStringList{"Liberation Sans", "Arial"});
  font.setPixelSize(kEmPixels);
  font.setBold(wanted.bold);
  font.setUnderline(wanted.underlined);
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

void paintText(QPainter& painter, const Mark& mark) {
  const QString text = QString::fromStdString(mark.text);
  const QFont font = fontOf(mark.font);
  const double scale = mark.font.size * kMillimetresPerPoint / kEmPixels;
  // A substitute font may be wider than the one that was measured.
  const double narrowed = mark.place.width / QFontMetricsF(font).horizontalAdvance(text);
  painter.save();
  painter.translate(mark.place.x, mark.baseline());
  // Only the width gives way. A text 4000 font pixels wide in a place of 40 mm gives 0.01, so with
  // a scale of 0.012 it is drawn at 0.01 across and 0.012 down. A text narrower than its place is
  // not stretched.
  painter.scale(std::min(scale, narrowed), scale);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QPointF(), text);
  painter.restore();
}

void paintRadio(QPainter& painter, const Mark& mark) {
  const QRectF ring = rectOf(mark.place);
  painter.setPen(QPen(Qt::black, 0.2));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(ring);
  // The dot's radii are a quarter of the ring's size, so it fills half the ring's width.
  if (mark.kind != Mark::Kind::ChosenRadio) return;
  painter.setBrush(Qt::black);
  painter.drawEllipse(ring.center(), ring.width() / 4, ring.height() / 4);
}

QImage readImage(const std::string& path) {
  QImageReader reader(QString::fromStdString(path));
  reader.setAutoTransform(true);
  const QImage image = reader.read();
  // A failed read gives a null image of size 0, which returns here as it is. A picture of 4000 by
  // 3000 comes down to 1200 by 900.
  if (std::max(image.width(), image.height()) <= kLargestImage) return image;
  return image.scaled(kLargestImage, kLargestImage, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

void PagePainter::paint(QPainter& painter, const Page& page) {
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  for (const Mark& mark : page) {
    switch (mark.kind) {
      case Mark::Kind::Text: paintText(painter, mark); break;
      case Mark::Kind::Rule: painter.fillRect(rectOf(mark.place), Qt::black); break;
      case Mark::Kind::Shade: painter.fillRect(rectOf(mark.place), kShade); break;
      case Mark::Kind::Radio:
      case Mark::Kind::ChosenRadio: paintRadio(painter, mark); break;
      case Mark::Kind::Image: paintImage(painter, mark); break;
    }
  }
}

void PagePainter::paintImage(QPainter& painter, const Mark& mark) {
  const auto [entry, isNew] = images_.try_emplace(mark.text);
  QImage& image = entry->second;
  // A null image is kept too, so a file that cannot be read is tried only once.
  if (isNew) image = readImage(mark.text);
  if (image.isNull()) return;
  const QRectF box = rectOf(mark.place);
  // The picture keeps its proportions: one of 1200 by 900 in a box of 40 by 40 mm takes 40 by 30,
  // with 5 mm free above and below.
  QRectF place({}, QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio));
  place.moveCenter(box.center());
  painter.drawImage(place, image);
}

}  // namespace dialisis
