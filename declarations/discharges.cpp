/*
 * Checks a range of dates and passes over one patient's discharges within it. The patient comes
 * from the PAC buffer and the centre from GLO.Cuenta, so the caller must have the patient's record
 * loaded.
 */
#include "declarations/discharges.h"

#include "frame/patients.h"
#include "platform/dictionary/discharges.h"

namespace dialisis {

bool DateRange::check() {
  // Filled in before the comparison, so an empty last date with a first date after today is
  // refused.
  if (to.empty()) to = today();
  if (from <= to) return true;
  message("La Fecha Hasta no puede ser inferior a la Fecha Desde..");
  toEntry.focus();
  return false;
}

Code forEachDischarge(const DateRange& range, const RecordStep& step,
                      const std::vector<Ref>& taken) {
  Filter filter = ofPatient(Egresos, {PAC.CodigoMutual, PAC.NroAfiliado, PAC.Letra, GLO.Cuenta});
  // Each Loc name added to the text needs its binding below.
  filter.text +=
      " and EGR:TipoEgreso = Loc:Tipo and EGR:Fecha >= Loc:Desde and EGR:Fecha <= Loc:Hasta";
  filter.bindings.insert(
      filter.bindings.end(),
      {{"Loc:Tipo", kEgresoInformado}, {"Loc:Desde", range.from}, {"Loc:Hasta", range.to}});
  return forEachRecord(Egresos, &Egresos.KeyMutAfiFecha, filter, step, taken);
}

}  // namespace dialisis
