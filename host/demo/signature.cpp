/*
 * Draws a made-up signature as one continuous pen stroke on a white image and saves it as a JPEG
 * under kSignature, turning a writer's error into the failure that is returned.
 */
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>

#include "host/demo/catalogue.h"
#include "host/demo/subjects.h"

namespace dialisis::demo {

Code writeSignatureSample(const Clinic&) {
  QPainterPath stroke({30, 95});
  stroke.cubicTo(110, -20, 90, 10, 60, 100);
  // Five humps, from x = 85 to 225; each curve starts where the last one ended.
  for (int x = 85; x < 260; x += 35) stroke.cubicTo(x + 35, 25 + x / 8, x - 15, 55, x + 20, 85);
  stroke.cubicTo(360, 60, 200, 125, 70, 112);

  QImage image(340, 130, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.strokePath(stroke, QPen(Qt::darkBlue, 2.5));
  painter.end();

  QImageWriter writer(kSignature, "JPEG");
  if (writer.write(image)) return succeed();
  return fail({.code = Code::FileSystem,
               .message = "No se pudo guardar la imagen",
               .driverCode = writer.error(),
               .driverMessage = writer.errorString().toStdString()});
}

}  // namespace dialisis::demo
