// What the printed list of discharges and the text file of admissions and discharges share.
#pragma once

#include "frame/pass.h"
#include "platform/windows/controls.h"

namespace dialisis {

inline constexpr char kAskForDates[] = "Especifique Desde / Hasta que fechas desea el reporte:";
inline constexpr char kCannotBeginProcess[] =
    "Error al loguear Tablas para efectivizar el PROCESO 1 solicitado... Abortando";

// A range of dates, both included, and the entries in which it is typed.
struct DateRange {
  DateRange() = default;
  DateRange(const DateRange&) = delete;

  // Makes an empty last date today's. False, with the user told, when the range runs backwards.
  bool check();

  Date from;
  Date to;
  const Control fromEntry = entry("&Desde Fecha:", from, "@d17b");
  const Control toEntry = entry("&Hasta Fecha:", to, "@d17b");
};

// A pass, in date order, over the discharges of the reported kind that the patient in PAC had from
// the centre in use within the range.
Code forEachDischarge(const DateRange& range, const RecordStep& step,
                      const std::vector<Ref>& taken = {});

}  // namespace dialisis
