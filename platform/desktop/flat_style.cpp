/*
 * Overrides a few parts of Fusion and leaves the rest to it. drawPrimitive() paints check boxes,
 * radio buttons and focus rectangles; drawComplexControl() paints scroll bars whole and adds a
 * ring to a focused drop list. Both pass other elements on unchanged. The painter belongs to the
 * caller, so each of these painting methods saves its state and restores it before returning.
 */
#include "platform/desktop/flat_style.h"

#include <QPainter>
#include <QStyleOption>

#include "platform/desktop/theme.h"

namespace dialisis {
namespace {

// Leaves the painter's origin, pen and brush changed; the caller restores them.
void drawIndicator(QPainter& painter, QRectF box, QStyle::State state, bool round) {
  const bool on = state & QStyle::State_On;
  const bool enabled = state & QStyle::State_Enabled;
  const QColor ink = enabled ? colour::kAccent : colour::kDisabled;
  const qreal radius = round ? box.width() / 2 : 2;
  painter.setPen(on || !enabled ? ink : colour::kMuted);
  // A checked box is filled with the ink and gets a white tick, while a radio button stays white
  // and gets a dot of ink.
  painter.setBrush(on && !round ? ink : QColor(Qt::white));
  painter.drawRoundedRect(box, radius, radius);
  if (!on) return;
  // The marks below are measured from the middle of the box.
  painter.translate(box.center());
  if (round) {
    painter.setBrush(ink);
    painter.drawEllipse(QPointF(), 3, 3);
  } else {
    painter.setPen(QPen(Qt::white, 1.8));
    painter.drawPolyline(QList<QPointF>{{-3.5, 0}, {-1, 2.7}, {3.7, -2.8}});
  }
}

// `pointing` is a unit vector along one axis, so swapping its coordinates gives the direction
// across it. For (1, 0) the line runs from (-1.5, -3.5) through the tip at (2, 0) to (-1.5, 3.5),
// measured from the centre.
void drawChevron(QPainter& painter, QRectF box, QPointF pointing) {
  const QPointF across = pointing.transposed() * 3.5;
  const QPointF back = box.center() - pointing * 1.5;
  painter.drawPolyline(QList{back - across, box.center() + pointing * 2, back + across});
}

}  // namespace

int FlatStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* data) const {
  switch (hint) {
    // A stray Alt must not take the focus away from an entry.
    case SH_MenuBar_AltKeyNavigation:
    // Without this hint a drop list opens below its field instead of over it.
    case SH_ComboBox_Popup:
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_EtchDisabledText:
    case SH_ScrollBar_ContextMenu: return false;
    default: return QProxyStyle::styleHint(hint, option, widget, data);
  }
}

void FlatStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
  const bool round = element == PE_IndicatorRadioButton;
  if (!round && element != PE_IndicatorCheckBox && element != PE_FrameFocusRect) {
    return QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  // Half a pixel inwards, a one-pixel line falls on whole pixels: a box 16 wide is drawn from 0.5
  // to 15.5 and fills columns 0 and 15 without blurring.
  const QRectF box = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
  if (element == PE_FrameFocusRect) {
    painter->setPen(colour::kAccent);
    painter->drawRoundedRect(box, 3, 3);
  } else {
    drawIndicator(*painter, box, option->state, round);
  }
  painter->restore();
}

void FlatStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
  if (control == CC_ComboBox) return drawDropList(option, painter, widget);
  if (control != CC_ScrollBar) {
    return QProxyStyle::drawComplexControl(control, option, painter, widget);
  }
  // Asking the style for each part keeps the drawing where the mouse finds that part.
  const auto part = [&](SubControl which) {
    return subControlRect(control, option, which, widget);
  };
  const QPointF forward = option->state & State_Horizontal ? QPointF(1, 0) : QPointF(0, 1);
  painter->save();
  painter->fillRect(option->rect, colour::kShade);
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(QPen(colour::kMuted, 1.4));
  drawChevron(*painter, part(SC_ScrollBarSubLine), -forward);
  drawChevron(*painter, part(SC_ScrollBarAddLine), forward);
  painter->setPen(Qt::NoPen);
  // The slider changes colour while the mouse is over it or drags it.
  painter->setBrush(option->activeSubControls & SC_ScrollBarSlider ? colour::kMuted
                                                                   : colour::kBorder);
  // A slider 14 pixels wide is drawn 8 wide, and the radius of 4 makes its ends half circles.
  painter->drawRoundedRect(part(SC_ScrollBarSlider).adjusted(3, 3, -3, -3), 4, 4);
  painter->restore();
}

// Fusion rings a drop list only when the focus came by a Tab that Qt itself handled, and the
// runtime moves the focus on its own: without this ring a focused drop list looks like the others.
void FlatStyle::drawDropList(const QStyleOptionComplex* option, QPainter* painter,
                             const QWidget* widget) const {
  // Fusion paints first, so that the ring lies on top.
  QProxyStyle::drawComplexControl(CC_ComboBox, option, painter, widget);
  if (!(option->state & State_HasFocus)) return;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(QPen(colour::kAccent, 2));
  // A brush left set would fill the ring and cover the text.
  painter->setBrush(Qt::NoBrush);
  // Half the pen's width inwards, so the outer half of the stroke is not clipped.
  painter->drawRoundedRect(QRectF(option->rect).adjusted(1, 1, -1, -1), 3, 3);
  painter->restore();
}

}  // namespace dialisis
