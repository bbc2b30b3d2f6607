// From finished pages to the previewer and to paper. For procedures: each call waits for its
// answer.
#pragma once

#include <functional>
#include <memory>

#include "platform/printing/page.h"

namespace dialisis {

// Shows the pages. Returns how many copies the user asked to print: 0 when the previewer was
// closed.
int PRINTPREVIEW(std::shared_ptr<const Document> document);

// To the station's default printer or, without one, to a PDF in IMPRESOS. The user is told where
// that is, and of a failure.
[[nodiscard]] bool sendToPrinter(std::shared_ptr<const Document> document, int copies = 1);

// Runs `work`, and tells of all the PDFs and failures of its print jobs once, at the end.
void printAsBatch(const std::function<void()>& work);

}  // namespace dialisis
