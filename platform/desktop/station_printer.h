// The station's default printer, and the PDF that stands in for it where there is none.
#pragma once

#include <string_view>

#include "platform/printing/page.h"
#include "platform/system/error.h"
#include "platform/windows/input.h"

namespace dialisis {

// Does what the view asks, and returns the Input::Answer that it describes.
Input answerPrinterView(const PrinterView& view);

// With real text. A failure leaves what was at `path` as it was.
Code writePdf(const Document& document, std::string_view path);
// Writes it into IMPRESOS under a name that no other file has, which `path` receives.
Code savePrintout(const Document& document, std::string& path);

}  // namespace dialisis
