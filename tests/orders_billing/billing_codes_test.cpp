/*
 * Checks the short texts shown for a presentation and for a dialysis modality, with codes at and
 * just beyond the edges of their ranges.
 */
#include "orders_billing/billing_codes.h"

#include <gtest/gtest.h>

namespace dialisis {
namespace {

TEST(BillingCodes, PresentationsOutsideTheRangesAreBlank) {
  // Codes 2 to 20 give the number less one and a C, so 20 reads 19C.
  const std::pair<uint8_t, const char*> cases[] = {{0, ""},     {1, "PO"}, {2, "1C"},
                                                   {20, "19C"}, {21, ""},  {90, "AGU"}};
  // Printed as an int, since a uint8_t would come out as a character.
  for (const auto& [code, text] : cases) EXPECT_EQ(presentationText(code), text) << int{code};
}

TEST(BillingCodes, ModalityDependsOnPresentationAndInsurer) {
  const struct {
    uint8_t presentation, modality;
    int16_t insurer;
    const char* text;
  } cases[] = {{1, 1, 43, "DPCA"},   {1, 1, 27, "DPCA-TM"}, {1, 5, 26, "DPA"},
               {1, 5, 43, "DPA-TM"}, {1, 2, 26, "HEMO"},    {1, 6, 27, ""},
               {90, 1, 43, "HA"},    {90, 5, 26, "UCV"},    {90, 11, 27, ""}};
  // The same modality reads differently by insurer, and presentation 90 has names of its own.
  for (const auto& each : cases) {
    LineaFacturaRecord line;
    line.Presentacion = each.presentation;
    line.TipoDialisis = each.modality;
    line.CodigoMutual = each.insurer;
    EXPECT_EQ(billedModality(line), each.text);
  }
}

}  // namespace
}  // namespace dialisis
