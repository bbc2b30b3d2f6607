/*
 * Defines two files of invoice lines, each with a record and keys of its own, and the date that
 * stands for a billed month.
 */
#include "platform/dictionary/billing_lines.h"

namespace dialisis {

Date billedPeriod(Date month) {
  // February is the 28th even in a leap year: 10/2/2024 gives 28/2/2024.
  return month.month() == 2 ? Date(28, 2, month.year()) : month.lastOfMonth();
}

FacCueFile::FacCueFile(FileNames names, LineaFacturaRecord& record)
    : KeyedFile(std::move(names), record.fields()),
      KeyCodigoRelacion(this, "KeyCodigoRelacion", Key::Duplicates, {record.Codigo}),
      KeyMutual(this, "KeyMutual", Key::Duplicates, {record.CodigoMutual, record.Periodo}) {}

// Stands before its file, because globals of one source file are made in order and the file's
// constructor reads the record's fields.
LineaFacturaRecord FAC1;
FacCueFile FacCue({"FacCue", "FAC1"}, FAC1);

HFacCueFile::HFacCueFile(FileNames names, LineaFacturaRecord& record)
    : KeyedFile(std::move(names), record.fields()),
      KeyNombre(this, "KeyNombre", Key::Duplicates, {record.NOMBRE}),
      ByInvoice(this, "ByInvoice", Key::ForFilter, {record.Codigo, record.NOMBRE}) {}

LineaFacturaRecord FAC14;
HFacCueFile HFacCue({"HFacCue", "FAC14"}, FAC14);

}  // namespace dialisis
