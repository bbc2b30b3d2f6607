// Real PDFs, written by the desktop's own code and read back by an independent program.
#pragma once

#include <memory>
#include <string>

#include "platform/printing/page.h"

class QApplication;

namespace dialisis {

// Fonts and widgets need an application. This makes one while it lives, unless there is one.
class OffscreenApplication {
 public:
  OffscreenApplication();

 private:
  std::shared_ptr<QApplication> own_;
};

// To look at it: pdftoppm -r 80 -png PATH PREFIX.
void keepPdf(const Document& document, const std::string& path);

// What "pdftotext -layout" reads in it, with "\f" after each page. Blanks between words count as
// one, those around a line as none, and empty lines are left out.
std::string pdfText(const Document& document);

}  // namespace dialisis
