/*
 * Defines the clinical histories, one for each patient identity, and the import's work table.
 */
#include "platform/dictionary/histories.h"

namespace dialisis {

HClinicasFile::HClinicasFile(FileNames names, HistoriaClinicaRecord& record)
    : KeyedFile(std::move(names), record.fields()),
      KeyCodigo(this, "KeyCodigo", Key::Unique, identityKey(record)) {}

HistoriaClinicaRecord HCL;
HClinicasFile HClinicas({"HClinicas", "HCL"}, HCL);

// A plain KeyedFile is enough for a table without keys. Its physical name differs from the label,
// so it is given.
HistoriaExportadaRecord HIS2;
KeyedFile HISTORIAEXP({.label = "HISTORIAEXP", .prefix = "HIS2", .physical = "HISEXP.TPS"},
                      HIS2.fields());

}  // namespace dialisis
