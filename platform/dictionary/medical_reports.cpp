/*
 * Sets up the monthly reports as one file reached through two separate record buffers, each file
 * object with its own set of keys.
 */
#include "platform/dictionary/medical_reports.h"

namespace dialisis {

InfMedMenFile::InfMedMenFile(FileNames names, InformeMedicoRecord& record)
    : KeyedFile(std::move(names), record.fields()),
      KeyPerPaciente(this, "KeyPerPaciente", Key::Unique, identityKey(record, {record.Periodo})),
      KeyPeriodo(this, "KeyPeriodo", Key::Duplicates, {record.Periodo, record.NOMBREPAC}),
      ByAffiliate(this, "ByAffiliate", Key::ForFilter,
                  {record.NroAfiliado, record.Periodo, record.NOMBREPAC}) {}

// Must stand before InfMedMen: globals of one source file are constructed in order, and the file's
// constructor calls record.fields().
InformeMedicoRecord INF12;
InfMedMenFile InfMedMen({"InfMedMen", "INF12"}, INF12);
InformeMedicoRecord ALI40;
InfMedMenFile AliasInfMedMen({"AliasInfMedMen", "ALI40", "InfMedMen"}, ALI40);

}  // namespace dialisis
