/*
 * Narrows the list of invoices by period, insurer and presentation. The controls and their
 * handlers share one InvoiceChoice, held by reference: a control writes into it, filter() turns it
 * into a condition, and apply() hands that condition to the list. readPresentations() supplies the
 * names in the drop list, and takePresentation() turns the chosen name back into its number.
 */
#include "orders_billing/history_filters.h"

#include <algorithm>

#include "frame/calendar.h"
#include "frame/pass.h"
#include "platform/data/spanish_order.h"

namespace dialisis {
namespace {

Control periodEntry(Date& period) {
  const Control calendar = button("...", [&period] { period = CALENDARIO({}); }).name("Calendario");
  const auto onDoubleClick = [calendar](const Input& input) {
    if (input.key == KeyCode::DoubleClick) calendar.press();
    return input.key == KeyCode::DoubleClick;
  };
  return row({entry("&Periodo:", period, "@d14b")
                  .tip("Periodo de Facturación: Por Ejemplo: 6/2003")
                  .onInput(onDoubleClick),
              calendar});
}

// The pick list's answer becomes the window's own.
CodeTable insurersAnsweringFor(Procedure& window) {
  CodeTable table = aliasInsurers();
  // The capture copies the original pick list before the assignment replaces it, so the new one
  // calls the old one and not itself.
  table.pickList = [&window, pickList = table.pickList] {
    pickList();
    window.response = GlobalResponse;
  };
  return table;
}

}  // namespace

// The values travel beside the text under their names, even those that no condition mentions. With
// no period, mutual 27 and presentacion 22, the text is "FAC5:Centro = GLO:Cuenta and
// FAC5:Cobertura = LocMutual".
Filter InvoiceChoice::filter() const {
  std::string text = "FAC5:Centro = GLO:Cuenta";
  if (!periodo.empty()) text += " and FAC5:Periodo = LocPeriodo";
  if (mutual != 0) text += " and FAC5:Cobertura = LocMutual";
  if (presentacion < kAllPresentations) text += " and FAC5:Presentacion = LocPres";
  return {text, {{"LocPeriodo", periodo}, {"LocMutual", mutual}, {"LocPres", presentacion}}};
}

HistoryFilters::HistoryFilters(Browse& window, InvoiceChoice& choice)
    : buttons(row({button("&FILTRAR", [this] { apply(); }).icon(Icon::Filter),
                   button("&VER TODOS", [this] { showAll(); })})),
      period(periodEntry(choice.periodo)),
      presentation(dropList("P&resentación:", choice.nombrePresentacion)),
      insurer({.prompt = "C&obertura:",
               .code = choice.mutual,
               .picture = "@n_5b",
               .tip = "Codigo de Mutuales",
               .table = insurersAnsweringFor(window),
               .cancelClears = false,
               .nameWidth = 30,
               .onChange = [this] { list_.refresh(); }}),
      list_(window.list),
      choice_(choice) {
  presentation.onAccept([this] { takePresentation(); });
}

Code HistoryFilters::readPresentations() {
  const Code code = forEachRecord(Complementos, &Complementos.KeyNumero, {}, [this] {
    presentations_.push_back(COM1);
    return Code::Ok;
  });
  // Stable, so that names with the same sort key stay in the order in which they were read.
  std::ranges::stable_sort(presentations_, {}, [](auto& each) { return sortKey(each.NOMBRE); });
  std::vector<std::string> names;
  for (const ComplementoRecord& each : presentations_) names.push_back(each.NOMBRE.str());
  if (names.empty()) choice_.nombrePresentacion.clear();
  presentation.items(std::move(names));
  return code;
}

void HistoryFilters::takePresentation() {
  // A name that matches no record leaves the number as it was.
  const auto chosen = std::ranges::find_if(
      presentations_, [this](auto& each) { return each.NOMBRE == choice_.nombrePresentacion; });
  if (chosen != presentations_.end()) choice_.presentacion = static_cast<uint8_t>(chosen->NUMERO);
}

void HistoryFilters::apply() {
  // The condition tests the period for equality, so a date such as the 15th must first become the
  // 1st of its month.
  choice_.periodo = choice_.periodo.firstOfMonth();
  list_.setFilter(choice_.filter());
}

void HistoryFilters::showAll() {
  choice_ = {};
  apply();
}

}  // namespace dialisis
