/*
 * Writes a document as a PDF through the desktop's writePdf() and reads its text back with
 * pdftotext, evening out the blanks.
 */
#include "tests/support/pdf/pdf.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/desktop/station_printer.h"
#include "tests/support/programs.h"

namespace dialisis {

OffscreenApplication::OffscreenApplication() {
  // QApplication keeps referring to its argument count and list, so they must outlive it.
  static int count = 1;
  static char name[] = "tests";
  static char* arguments[] = {name, nullptr};
  if (QApplication::instance()) return;
  // Qt reads this while the application is constructed, so it has to be set first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  own_ = std::make_shared<QApplication>(count, arguments);
}

void keepPdf(const Document& document, const std::string& path) {
  const OffscreenApplication application;
  EXPECT_EQ(writePdf(document, path), Code::Ok) << lastError().describe();
}

std::string pdfText(const Document& document) {
  const OffscreenApplication application;
  const QTemporaryDir folder;
  const QString path = folder.filePath("report.pdf");
  keepPdf(document, path.toStdString());

  const std::string text =
      outputOf({"pdftotext", "-layout", "-enc", "UTF-8", path.toStdString(), "-"});
  // The order matters: runs of blanks shrink first, so the next step meets at most one before a
  // line's end. "a  b \n\n  c" becomes "a b\nc".
  return QString::fromStdString(text)
      .replace(QRegularExpression(" +"), " ")
      .replace(QRegularExpression(" ?\n[ \n]*"), "\n")
      .replace(QRegularExpression("(^|\f)[ \n]+"), "\\1")
      .toStdString();
}

}  // namespace dialisis
