/*
 * Prints a document on the default printer or, where there is none, saves it as a PDF, and reports
 * the outcome as an Input. answerPrinterView() chooses the way, and both ways draw their pages
 * through paintPages(). savePrintout() first reserves a file name; writePdf() then builds the
 * whole PDF in memory and puts it in the place of the reserved file.
 */
#include "platform/desktop/station_printer.h"

#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

#include "platform/desktop/page_painter.h"
#include "platform/system/disk.h"
#include "platform/system/faults.h"
#include "platform/values/picture.h"

namespace dialisis {
namespace {

constexpr std::string_view kFolder = "IMPRESOS";
constexpr int kLongestTitle = 60;

bool paintPages(QPagedPaintDevice& device, const Document& document) {
  // Size and orientation are set before the painter begins, so that they already hold for the
  // first page.
  device.setPageSize(QPageSize(QPageSize::A4));
  device.setPageOrientation(document.orientation == Orientation::Portrait ? QPageLayout::Portrait
                                                                          : QPageLayout::Landscape);
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // From here on one unit is a millimetre: at 600 dots per inch the scale is 600 / 25.4, about
  // 23.6 dots.
  painter.scale(device.logicalDpiX() / 25.4, device.logicalDpiY() / 25.4);
  PagePainter pages;
  for (const Page& page : document.pages) {
    // begin() has already opened the first page, so a new one is asked for just before the others.
    if (&page != &document.pages.front() && !device.newPage()) return false;
    pages.paint(painter, page);
  }
  return painter.end();
}

Code printOn(QPrinter& printer, const Document& document, int copies) {
  printer.setDocName(QString::fromStdString(document.title));
  // Puts the origin at the corner of the paper, as the empty margins do in writePdf(), so both
  // outputs place things alike.
  printer.setFullPage(true);
  printer.setCopyCount(copies);
  printer.setCollateCopies(true);
  // The printer can be in error although the painting went through, so both are checked.
  if (paintPages(printer, document) && printer.printerState() != QPrinter::Error) return succeed();
  return failBecause("La impresora " + printer.printerName().toStdString() +
                     " no aceptó el trabajo");
}

Code writeBytes(const QByteArray& bytes, const std::string& path) {
  QFile file(QString::fromStdString(path));
  // A short write counts as a failure, and so does a failed flush, since write() may have done no
  // more than fill the buffer.
  const bool written = !diskWriteMustFail() && file.open(QIODevice::WriteOnly) &&
                       file.write(bytes) == bytes.size() && file.flush();
  return written ? succeed() : failBecause("No se pudo escribir el archivo PDF");
}

// "Informe-Medico-2024-03-05-1430": nothing in a title can make it a path.
std::string stemOf(const Document& document) {
  const QString when =
      QString::fromStdString(today().iso() + " " + format(now().hundredths, "@t1"));
  // The title is cut before the time is added, so a long title cannot push the time out.
  QString stem = QString::fromStdString(document.title).left(kLongestTitle) + " " + when;
  // Form D splits "é" into "e" and its accent, which is then removed as a mark. Removing the
  // colons keeps "14:30" together as "1430"; the split below would make it "14-30".
  stem = stem.normalized(QString::NormalizationForm_D).remove(QRegularExpression("[\\p{M}:]"));
  return stem.split(QRegularExpression("[^A-Za-z0-9]"), Qt::SkipEmptyParts).join('-').toStdString();
}

// Creating the file is what keeps another station from taking the same name.
Code reserveName(const std::string& stem, std::string& path) {
  for (int number = 1;; ++number) {
    const std::string suffix = number == 1 ? "" : "-" + std::to_string(number);
    path = stem + suffix + ".pdf";
    QFile file(QString::fromStdString(path));
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return succeed();
    // A file that exists means the name is taken, so the next number is tried. If there is none,
    // the folder itself refuses, and trying further numbers would never end.
    if (!file.exists()) return failBecause("No se puede escribir en la carpeta IMPRESOS");
  }
}

}  // namespace

Code writePdf(const Document& document, std::string_view path) {
  // The writer does not report a failed write, so it only ever writes to memory.
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  QPdfWriter writer(&pdf);
  writer.setTitle(QString::fromStdString(document.title));
  writer.setPageMargins({});
  if (!paintPages(writer, document)) return failBecause("No se pudo generar el archivo PDF");
  // The buffer holds the complete PDF by now, because paintPages() has ended its painter.
  return replaceFile(path, [&](const std::string& fresh) { return writeBytes(pdf.data(), fresh); });
}

Code savePrintout(const Document& document, std::string& path) {
  if (Code code = makeFolder(kFolder); failed(code)) return code;
  if (Code code = reserveName(resolvePath(joinPath(kFolder, stemOf(document))), path);
      failed(code)) {
    return code;
  }
  const Code code = writePdf(document, path);
  // The reserved file is removed on failure, so that no empty PDF stays behind under that name.
  if (failed(code)) QFile::remove(QString::fromStdString(path));
  return code;
}

Input answerPrinterView(const PrinterView& view) {
  // Empty where there is no default printer, which is what sends the document to a PDF below.
  std::optional<QPrinter> printer;
  if (const QPrinterInfo info = QPrinterInfo::defaultPrinter(); !info.isNull()) {
    printer.emplace(info, QPrinter::HighResolution);
  }
  Input answer{.kind = Input::Answer};
  // Without a document the view just asks about the printer: index is 1 if it can make several
  // copies itself, and 0 if it cannot or there is no printer.
  if (!view.document) {
    answer.index = printer && printer->supportsMultipleCopies();
    return answer;
  }
  // After a success, text is the path of the PDF, or empty if the document was printed. After a
  // failure the error's description takes its place.
  const Code code = printer ? printOn(*printer, *view.document, view.copies)
                            : savePrintout(*view.document, answer.text);
  answer.index = !failed(code);
  if (failed(code)) answer.text = lastError().describe();
  return answer;
}

}  // namespace dialisis
