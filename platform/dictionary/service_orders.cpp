/*
 * Defines the service orders file, stored as PamOps.tps, with keys that sort by patient name,
 * either over all centres or within one.
 */
#include "platform/dictionary/service_orders.h"

namespace dialisis {

PamiOpsFile::PamiOpsFile(FileNames names, OrdenPrestacionRecord& record)
    : KeyedFile(std::move(names), record.fields()),
      KeyNombre(this, "KeyNombre", Key::Duplicates, {record.PACIENTE}),
      ByCentre(this, "ByCentre", Key::ForFilter, {record.CUENTA, record.PACIENTE}) {}

OrdenPrestacionRecord PAM9;
PamiOpsFile PAMIOPS({.label = "PAMIOPS", .prefix = "PAM9", .physical = "PamOps.tps"}, PAM9);

}  // namespace dialisis
