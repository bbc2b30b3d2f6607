#pragma once

#include <QImage>
#include <QPainter>
#include <map>
#include <string>

#include "platform/printing/page.h"

namespace dialisis {

// Paints pages alike on the screen, on paper and in a PDF. It keeps the pictures that it has read.
class PagePainter {
 public:
  // The painter's unit must be the millimetre, and its origin the page's corner.
  void paint(QPainter& painter, const Page& page);

 private:
  void paintImage(QPainter& painter, const Mark& mark);

  std::map<std::string, QImage> images_;
};

}  // namespace dialisis
