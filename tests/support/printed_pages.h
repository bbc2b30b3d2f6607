// Reading a document's pages without painting them.
#pragma once

#include <string>
#include <vector>

#include "platform/printing/page.h"
#include "platform/windows/input.h"

namespace dialisis {

// One text for each page: its lines from the top down, each ended by "\n", with one blank between
// neighbouring cells.
std::vector<std::string> pageTexts(const Document& document);

// Names whatever lies outside the margins or is printed over something else; empty when all is
// well.
std::string layoutFaults(const Document& document);

// Stands in for the station's printer.
struct TestPrinter {
  // When it is not empty, every job fails with this cause.
  std::string failure;
  // As on a station without a printer: each job is said to be in "IMPRESOS/<its number>.pdf".
  bool savesPdf = false;
  bool makesCopies = false;
  // Those that did not fail.
  std::vector<PrinterView> jobs;

  // The pageTexts of all the jobs.
  std::vector<std::string> pages() const;
  Input answer(const PrinterView& view);
};

}  // namespace dialisis
