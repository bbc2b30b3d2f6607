/*
 * Turns short strings of strokes into icons that are drawn afresh at the size asked for. pathOf()
 * parses a string into a path on a square of 16 units, Drawing keeps that path with its colour,
 * and drawnIcon() wraps the two in a QIcon. The functions below it only choose a string and a
 * colour. Nothing is cached here: each call parses its string and builds a new icon.
 */
#include "platform/desktop/icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

namespace dialisis {
namespace {

// The letter alone decides how many numbers are read after it, so a string must give exactly that
// many: "O8 8 6.3" is a circle around (8, 8) with a radius of 6.3. Spaces between a letter and its
// numbers are optional.
QPainterPath pathOf(const char* strokes) {
  QTextStream in{QByteArray(strokes)};
  const auto number = [&] {
    qreal value = 0;
    in >> value;
    return value;
  };
  // The braces matter: they fix the order of the two reads as x, then y, which parentheses would
  // leave open.
  const auto point = [&] { return QPointF{number(), number()}; };
  QPainterPath path;
  while (!in.atEnd()) {
    char command = 0;
    in >> Qt::ws >> command;
    // Has no numbers, so it must be dealt with before a point is read.
    if (command == 'Z') {
      path.closeSubpath();
      continue;
    }
    // The end of the line for M and L, the control point for Q and the centre for O.
    const QPointF first = point();
    if (command == 'M') path.moveTo(first);
    if (command == 'L') path.lineTo(first);
    if (command == 'Q') path.quadTo(first, point());
    if (command == 'O') {
      const qreal radius = number();
      path.addEllipse(first, radius, radius);
    }
  }
  return path;
}

class Drawing : public QIconEngine {
 public:
  Drawing(QPainterPath path, QColor ink) : path_(std::move(path)), ink_(ink) {}

  // QIcon clones its engine when a shared icon is about to be changed; the new engine belongs to
  // the caller.
  QIconEngine* clone() const override { return new Drawing(path_, ink_); }

  void paint(QPainter* painter, const QRect& box, QIcon::Mode mode, QIcon::State) override {
    // The shorter side decides, and the drawing is centred: in a box of 32 by 24 the scale is 1.5,
    // and the 24 by 24 drawing has 4 pixels free on the left and right.
    const qreal scale = std::min(box.width(), box.height()) / 16.0;
    // White keeps the icon visible on a highlighted row.
    const QColor ink = mode == QIcon::Disabled   ? colour::kBorder
                       : mode == QIcon::Selected ? QColor(Qt::white)
                                                 : ink_;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(QRectF(box).center());
    painter->scale(scale, scale);
    // Moves the middle of the 16-unit square, (8, 8), to the centre of the box. It is given in
    // units, so it must follow the scaling.
    painter->translate(-8, -8);
    // The pen is scaled with the path: at a scale of 1.5 its 1.4 units are 2.1 pixels wide.
    painter->strokePath(path_, QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap pixmap(size);
    // A new pixmap has undefined contents.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, pixmap.rect(), mode, state);
    return pixmap;
  }

 private:
  QPainterPath path_;
  QColor ink_;
};

}  // namespace

QIcon drawnIcon(const char* strokes, QColor ink) {
  // The QIcon takes ownership of the engine.
  return QIcon(new Drawing(pathOf(strokes), ink));
}

// The switch has no default, so a compiler that checks enumerations can point out an icon without
// a drawing. None falls through to the null icon at the end.
QIcon iconOf(Icon icon) {
  switch (icon) {
    case Icon::None: break;
    case Icon::Accept:
    case Icon::Marked: return drawnIcon("M2.5 8.5 L6.5 12.5 L13.5 4", colour::kGood);
    case Icon::Cancel: return drawnIcon("M3.5 3.5 L12.5 12.5 M12.5 3.5 L3.5 12.5", colour::kDanger);
    case Icon::Exit:
      return drawnIcon("M7 2.5 L2.5 2.5 L2.5 13.5 L7 13.5 M6.5 8 L14 8 M11 5 L14 8 L11 11");
    case Icon::Add: return drawnIcon("M8 2.5 L8 13.5 M2.5 8 L13.5 8", colour::kGood);
    case Icon::Change:
      return drawnIcon("M2.5 13.5 L3 10.5 L11 2.5 L13.5 5 L5.5 13 Z M9.5 4 L12 6.5");
    case Icon::Delete:
      return drawnIcon(
          "M2.5 4.5 L13.5 4.5 M6 4.5 L6 2 L10 2 L10 4.5 M4 4.5 L4.7 14 L11.3 14 L12 4.5 "
          "M8 7 L8 11.5",
          colour::kDanger);
    case Icon::Select: return drawnIcon("O8 8 6.3 M5 8.2 L7.2 10.4 L11 6");
    case Icon::Search: return drawnIcon("O6.8 6.8 4.3 M10 10 L14 14");
    case Icon::Filter: return drawnIcon("M2 3 L14 3 L9.5 8.5 L9.5 13.5 L6.5 12 L6.5 8.5 Z");
    case Icon::Print:
      return drawnIcon(
          "M4.5 5.5 L4.5 2 L11.5 2 L11.5 5.5 M4.5 11.5 L1.5 11.5 L1.5 5.5 L14.5 5.5 "
          "L14.5 11.5 L11.5 11.5 M4.5 9.5 L11.5 9.5 L11.5 14 L4.5 14 Z");
    case Icon::Export:
      return drawnIcon("M2.5 10 L2.5 13.5 L13.5 13.5 L13.5 10 M8 10 L8 2 M5 5 L8 2 L11 5");
    case Icon::Import:
      return drawnIcon("M2.5 10 L2.5 13.5 L13.5 13.5 L13.5 10 M8 2 L8 10 M5 7 L8 10 L11 7");
    case Icon::Calendar:
      return drawnIcon(
          "M2.5 3.5 L13.5 3.5 L13.5 13.5 L2.5 13.5 Z M2.5 6.5 L13.5 6.5 M5.5 2 L5.5 4 "
          "M10.5 2 L10.5 4 O5.7 9.7 0.3");
    case Icon::Help:
      // The last circle is the dot of the question mark. With a radius of 0.15 it is little more
      // than the pen itself: 0.3 + 1.4 makes a dot 1.7 units across.
      return drawnIcon(
          "O8 8 6.8 M6 6.2 Q6.2 4.4 8 4.4 Q10 4.5 10 6.2 Q10 7.1 9 7.7 Q8 8.2 8 9.2 "
          "O8 11.5 0.15");
    case Icon::Folder: return drawnIcon("M1.5 3 L6 3 L7.5 5 L14.5 5 L14.5 13 L1.5 13 Z");
    case Icon::Run: return drawnIcon("M4.5 2.5 L13 8 L4.5 13.5 Z", colour::kGood);
    case Icon::Forward: return drawnIcon("M2.5 8 L13.5 8 M9 3.5 L13.5 8 L9 12.5");
  }
  return {};
}

QIcon iconOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::None: break;
    case MessageIcon::Information: return drawnIcon("O8 8 6.8 M8 7.5 L8 11.3 O8 4.9 0.15");
    case MessageIcon::Question: return iconOf(Icon::Help);
    case MessageIcon::Exclamation:
      return drawnIcon("M8 1.7 L15 14 L1 14 Z M8 6.3 L8 9.3 O8 11.6 0.15", colour::kWarning);
  }
  return {};
}

QIcon commandIcon(int command) {
  switch (command) {
    case BARRA_AGREGAR: return iconOf(Icon::Add);
    case BARRA_CAMBIAR: return iconOf(Icon::Change);
    case BARRA_BORRAR: return iconOf(Icon::Delete);
    case BARRA_SELECCIONAR: return iconOf(Icon::Select);
    case BARRA_ULTIMO: return drawnIcon("M4 3.5 L8.5 8 L4 12.5 M12 3.5 L12 12.5");
    case BARRA_PRIMERO: return drawnIcon("M12 3.5 L7.5 8 L12 12.5 M4 3.5 L4 12.5");
    // Double arrows move by a page and single ones by a row; an arrow against a bar goes to the
    // first or last.
    case BARRA_PAGINASIGUIENTE: return drawnIcon("M3 3.5 L7.5 8 L3 12.5 M8.5 3.5 L13 8 L8.5 12.5");
    case BARRA_PAGINAANTERIOR: return drawnIcon("M13 3.5 L8.5 8 L13 12.5 M7.5 3.5 L3 8 L7.5 12.5");
    case BARRA_SIGUIENTE: return drawnIcon("M6 3.5 L10.5 8 L6 12.5");
    case BARRA_ANTERIOR: return drawnIcon("M10 3.5 L5.5 8 L10 12.5");
    case BARRA_LOCALIZAR: return iconOf(Icon::Search);
    case BARRA_HISTORIA:
      return drawnIcon(
          "M5.5 2.5 L2.5 5.5 L5.5 8.5 M2.5 5.5 L9.5 5.5 Q13.5 5.7 13.5 9.5 "
          "Q13.5 13.3 9.5 13.5 L6 13.5");
    // A command without a drawing of its own gets the help icon, never a null one.
    default: return iconOf(Icon::Help);
  }
}

// A drop with a cross in it, both in outline, since paths are stroked and not filled. In the
// desktop's emblem of 160 pixels the scale is 10, and the lines are 14 pixels wide.
QIcon programIcon() {
  return drawnIcon(
      "M8 1.3 Q13 7 13 10 Q12.7 14.6 8 14.8 Q3.3 14.6 3 10 Q3 7 8 1.3 Z "
      "M8 8 L8 12 M6 10 L10 10");
}

}  // namespace dialisis
