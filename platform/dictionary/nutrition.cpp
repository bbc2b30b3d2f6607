/*
 * Builds the keys of the nutritional follow-ups and of the global assessments, each file over one
 * global record buffer.
 */
#include "platform/dictionary/nutrition.h"

namespace dialisis {

// No key is unique, so one patient may have two follow-ups on the same day. The By keys start with
// Centro to keep a centre's records together, then sort by name or by date.
NutricionalFile::NutricionalFile(FileNames names, NutricionalRecord& record)
    : KeyedFile(std::move(names), record.fields()),
      KeyNombre(this, "KeyNombre", Key::Duplicates, {record.NOMBRE, record.FECHA}),
      KeyFecha(this, "KeyFecha", Key::Duplicates, {record.FECHA, record.NOMBRE}),
      KeyCtroCodPac(this, "KeyCtroCodPac", Key::Duplicates,
                    {record.Centro, record.CODPACIENTE, record.FECHA}),
      ByCentreAndName(this, "ByCentreAndName", Key::ForFilter,
                      {record.Centro, record.NOMBRE, record.FECHA}),
      ByCentreAndDate(this, "ByCentreAndDate", Key::ForFilter,
                      {record.Centro, record.FECHA, record.NOMBRE}) {}

NutricionalRecord OTR141;
NutricionalFile Nutricional({"Nutricional", "OTR141"}, OTR141);

// KeyCentroPac also serves the list of one patient's assessments.
OtrosDiagAnaSegFile::OtrosDiagAnaSegFile(FileNames names, ValoracionRecord& record)
    : KeyedFile(std::move(names), record.fields()),
      KeyFechaDesc(this, "KeyFechaDesc", Key::Duplicates, {descending(record.FECHA)}),
      KeyCentroPac(this, "KeyCentroPac", Key::Duplicates,
                   {record.Centro, record.CodPaciente, descending(record.FECHA)}) {}

ValoracionRecord OTR59;
// Dates run backwards in both keys: going forward through KeyCentroPac, a patient's assessment of
// 5 May comes before that of 2 March.
OtrosDiagAnaSegFile OtrosDiagAnaSeg({"OtrosDiagAnaSeg", "OTR59"}, OTR59);

}  // namespace dialisis
