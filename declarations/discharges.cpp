#include "declarations/discharges.h"

#include "platform/dictionary/discharges.h"
#include "platform/windows/message.h"

namespace dialisis {

bool DateRange::check() {
  if (to.empty()) to = today();
  if (from <= to) return true;
  message("La Fecha Hasta no puede ser inferior a la Fecha Desde..");
  toEntry.focus();
  return false;
}

Code forEachDischarge(const DateRange& range, const RecordStep& step) {
  const Filter filter{
      "EGR:CodigoMutual = PAC:CodigoMutual and EGR:NroAfiliado = PAC:NroAfiliado"
      " and EGR:Letra = PAC:Letra and EGR:CodigoCentro = GLO:Cuenta and EGR:TipoEgreso = Loc:Tipo"
      " and EGR:Fecha >= Loc:FechaDesde and EGR:Fecha <= Loc:FechaHasta",
      {{"Loc:Tipo", kEgresoInformado},
       {"Loc:FechaDesde", range.from},
       {"Loc:FechaHasta", range.to}}};
  return forEachRecord(Egresos, &Egresos.KeyMutAfiFecha, filter, step);
}

}  // namespace dialisis
