/*
 * Follows printed pages to their two ends: the text held in a PDF, and the pixels that the painter
 * puts on paper. A small document of two pages serves the PDF tests, once for its text and then
 * for the names of the files it is saved under. The painter test draws single cells on a white
 * image and measures the dark area.
 */
#include "tests/support/pdf/pdf.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/desktop/page_painter.h"
#include "platform/desktop/station_printer.h"
#include "platform/printing/letterhead.h"
#include "platform/printing/printer.h"
#include "platform/system/faults.h"
#include "tests/support/folder.h"

namespace dialisis {
namespace {

Document twoPages(std::string title) {
  Printer printer(
      std::move(title), Orientation::Landscape,
      [](const PageInfo&) { return pageHeading({.name = "Diálisis Ñandú", .title = "Informe"}); },
      [](const PageInfo& page) { return pageFooter(labelled("Pag.:", page.number)); });
  printer.print(Band(6).row({labelled("Hemog.", 11.2, "@n5.2"), Printed::radio("Prótesis", true)}));
  printer.endPage();
  // The image does not exist, and the text given with it must be printed in its place.
  printer.print(Band().line(Printed::image("no existe.jpg", 20, "Bioq. Müller")));
  printer.endPage();
  return printer.takeDocument();
}

TEST(Pdf, HoldsThePagesAsRealText) {
  // The format "@n5.2" turns 11.2 into 11.20. A form feed closes each page.
  EXPECT_EQ(pdfText(twoPages("")),
            "Diálisis Ñandú\nInforme\nHemog. 11.20 Prótesis\nPag.: 1\n\f"
            "Diálisis Ñandú\nInforme\nBioq. Müller\nPag.: 2\n\f");
}

TEST(Pdf, PrintoutsNeverReplaceOneAnotherAndAFailureLeavesNothing) {
  const OffscreenApplication application;
  const DataFolder folder;
  // The file name carries date and time, so the clock is fixed to make it known beforehand.
  setClock(Date(15, 3, 2024));
  const Document document = twoPages("../Médico: 1/2");
  std::string path;
  EXPECT_EQ(savePrintout(document, path), Code::Ok);
  // Same title and same minute: the second printout gets "-2" at the end of its name where it
  // might have overwritten the first.
  EXPECT_EQ(savePrintout(document, path), Code::Ok);
  EXPECT_THAT(readBytes(path), testing::StartsWith("%PDF"));
  // Makes the first write of the third printout fail. The list below shows that no partial file
  // stays.
  failDiskWrite(1);
  EXPECT_NE(savePrintout(document, path), Code::Ok);

  std::vector<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator("IMPRESOS")) {
    names.push_back(file.path().filename());
  }
  // The title loses its accent, and its dots, colon and slashes never act as a path: the files
  // stay in IMPRESOS.
  EXPECT_THAT(names, testing::UnorderedElementsAre("Medico-1-2-2024-03-15-0000.pdf",
                                                   "Medico-1-2-2024-03-15-0000-2.pdf"));
}

TEST(PagePainter, TextFillsItsMeasuredPlaceAndAnImageKeepsItsProportion) {
  const OffscreenApplication application;
  const DataFolder folder;
  QImage signature(40, 20, QImage::Format_RGB32);
  signature.fill(Qt::black);
  ASSERT_TRUE(signature.save("firma.jpg"));

  // Returns the smallest rectangle around the dark pixels. The scale is ten pixels to a layout
  // unit, so the line of 190 units spans 1900 pixels.
  const auto inkOf = [](const Printed& cell) {
    QImage paper(2000, 300, QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.scale(10, 10);
    PagePainter().paint(painter, layOut(Band().line(cell), 190).marks);
    QRect ink;
    for (int y = 0; y < paper.height(); ++y) {
      for (int x = 0; x < paper.width(); ++x) {
        // Pixels lighter than middle grey, such as the soft edges of letters, do not count as ink.
        if (qGray(paper.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
      }
    }
    return ink;
  };
  // A right-aligned text starts at the edge less its measured width. If the painter drew regular
  // or bold letters wider or narrower than measured, the ink would end away from 1900.
  EXPECT_NEAR(inkOf(Printed("AVATAR oficina ñandú ").thenBold("AVATAR “É” 1111 W").right()).right(),
              1900, 3);
  const QRect image = inkOf(Printed::image("FIRMA.JPG", 20));
  // The file is 40 by 20 pixels and 20 is the height asked for, so it takes 40 by 20 units, or 400
  // by 200 pixels.
  EXPECT_NEAR(image.width(), 400, 1);
  EXPECT_NEAR(image.height(), 200, 1);
}

}  // namespace
}  // namespace dialisis
