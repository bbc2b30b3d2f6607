#pragma once

#include <QProxyStyle>

namespace dialisis {

// Fusion, with what a style sheet could only redraw from picture files: checks, radio buttons,
// scroll bars and the rings of the focus.
class FlatStyle : public QProxyStyle {
 public:
  FlatStyle() : QProxyStyle("Fusion") {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override;

 private:
  void drawDropList(const QStyleOptionComplex* option, QPainter* painter,
                    const QWidget* widget) const;
};

}  // namespace dialisis
