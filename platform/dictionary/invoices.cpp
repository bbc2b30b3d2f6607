/*
 * Defines the live invoice headers, their history and the names of presentations, each file after
 * its buffer.
 */
#include "platform/dictionary/invoices.h"

namespace dialisis {

FactCabFile::FactCabFile(FileNames names, FacturaRecord& record)
    : KeyedFile(std::move(names), record.fields()),
      KeyFechaEmision(this, "KeyFechaEmision", Key::Duplicates, {record.FechaEmision}) {}

FacturaRecord FAC;
FactCabFile FactCab({"FactCab", "FAC"}, FAC);

// The history is listed in the order in which it was archived.
FactCabHFile::FactCabHFile(FileNames names, FacturaHistoricaRecord& record)
    : KeyedFile(std::move(names), record.fields()),
      ByCentre(this, "ByCentre", Key::ForFilter, {record.Centro}),
      ByPeriod(this, "ByPeriod", Key::ForFilter, {record.Centro, record.Periodo}) {}

// This record lacks the live header's Reserva8 to Reserva11, so the two layouts differ and a
// header must be moved field by field, not as one block.
FacturaHistoricaRecord FAC5;
FactCabHFile FactCabH({"FactCabH", "FAC5"}, FAC5);

// NUMERO is unique, so a Presentacion has at most one name.
ComplementosFile::ComplementosFile(FileNames names, ComplementoRecord& record)
    : KeyedFile(std::move(names), record.fields()),
      KeyNumero(this, "KeyNumero", Key::Unique, {record.NUMERO}) {}

ComplementoRecord COM1;
ComplementosFile Complementos({"Complementos", "COM1"}, COM1);

}  // namespace dialisis
