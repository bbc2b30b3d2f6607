// How the codes of invoices and their lines are shown. An unknown code is blank.
#pragma once

#include <cstdint>
#include <string>

#include "platform/dictionary/billing_lines.h"

namespace dialisis {

std::string presentationText(uint8_t presentation);
std::string voucherLetter(uint8_t voucherType);
std::string billedModality(const LineaFacturaRecord& line);

}  // namespace dialisis
