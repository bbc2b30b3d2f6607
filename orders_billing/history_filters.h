// The bar that narrows the list of archived invoices.
#pragma once

#include <string>
#include <vector>

#include "frame/browse.h"
#include "frame/code_lookup.h"
#include "platform/dictionary/invoices.h"

namespace dialisis {

// What the bar's controls hold. As it starts, it lets every invoice of the centre in use through.
struct InvoiceChoice {
  // This number and those above it filter nothing.
  static constexpr uint8_t kAllPresentations = 22;

  Date periodo;
  int16_t mutual = 0;
  uint8_t presentacion = kAllPresentations;
  std::string nombrePresentacion = "Z - Todos";

  Filter filter() const;
};

// The list follows the choice only at "FILTRAR" and "VER TODOS".
class HistoryFilters {
 public:
  // The window must be using `AliasMutuales` and `Complementos`.
  HistoryFilters(Browse& window, InvoiceChoice& choice);

  Code readPresentations();

  const Control buttons;
  const Control period;
  const Control presentation;
  CodeLookup insurer;

 private:
  void takePresentation();
  void apply();
  void showAll();

  RecordList& list_;
  InvoiceChoice& choice_;
  std::vector<ComplementoRecord> presentations_;
};

}  // namespace dialisis
