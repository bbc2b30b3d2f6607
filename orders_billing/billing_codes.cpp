/*
 * Translates the numeric codes of invoices and their lines into the short texts shown in lists.
 * Most are looked up in constant tables, where textOf() turns an unknown code into an empty
 * string. A modality also depends on the line's presentation and insurer, so billedModality()
 * takes the whole line.
 */
#include "orders_billing/billing_codes.h"

#include <algorithm>
#include <map>
#include <vector>

namespace dialisis {
namespace {

using Texts = std::map<uint8_t, std::string>;

constexpr uint8_t kOriginal = 1;
constexpr uint8_t kLastComplementary = 20;

const Texts kVoucherLetters = {{1, "A"}, {2, "B"}, {3, "C"}};

const Texts kAcuteModalities = {{1, "HA"}, {2, "HVCE"}, {3, "HCV"}, {4, "HVC"}, {5, "UCV"}};

const Texts kChronicModalities = {
    {1, "DPCA-TM"},  {2, "HEMO"},     {3, "H.AC."},    {4, "DPI"},       {5, "DPA-TM"},
    {11, "DPCA-CC"}, {12, "DPCA-EC"}, {13, "DPCA-RC"}, {14, "DPCA-ERC"}, {15, "DPCA-CEM"},
    {51, "DPA-CC"},  {52, "DPA-EC"},  {53, "DPA-RC"}};

// The insurers that have a name of their own for a chronic modality.
struct OwnName {
  uint8_t modality;
  std::vector<int16_t> insurers;
  std::string text;
};
// The insurer matters per modality: insurer 43 sees "DPCA" for modality 1 but the general "DPA-TM"
// for modality 5.
const OwnName kOwnNames[] = {{1, {26, 43, 52, 54}, "DPCA"}, {5, {26}, "DPA"}};

std::string textOf(const Texts& texts, uint8_t code) {
  const auto found = texts.find(code);
  return found == texts.end() ? "" : found->second;
}

}  // namespace

std::string presentationText(uint8_t presentation) {
  if (presentation == kOriginal) return "PO";
  if (presentation == kPresentacionAgudos) return "AGU";
  const bool complementary = presentation > kOriginal && presentation <= kLastComplementary;
  // Numbered from the one after the original: 2 gives "1C" and 20 gives "19C", while 0 and 21 fall
  // outside the range. The subtraction yields an int, so to_string() writes a number.
  return complementary ? std::to_string(presentation - kOriginal) + "C" : "";
}

std::string voucherLetter(uint8_t voucherType) { return textOf(kVoucherLetters, voucherType); }

std::string billedModality(const LineaFacturaRecord& line) {
  // Decided first because the two tables reuse the same codes: 1 is "HA" on an acute line and
  // "DPCA-TM" on a chronic one. The insurers' own names apply to chronic lines only.
  if (line.Presentacion == kPresentacionAgudos) return textOf(kAcuteModalities, line.TipoDialisis);
  for (const OwnName& own : kOwnNames) {
    if (own.modality == line.TipoDialisis && std::ranges::count(own.insurers, line.CodigoMutual)) {
      return own.text;
    }
  }
  return textOf(kChronicModalities, line.TipoDialisis);
}

}  // namespace dialisis
