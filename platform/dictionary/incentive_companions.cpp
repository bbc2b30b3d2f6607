/*
 * Defines the counts of positive serologies, the latest results for billing and the annual
 * report's work table, each file after its buffer.
 */
#include "platform/dictionary/incentive_companions.h"

namespace dialisis {

// One record holds all six counts of a month, association and centre, so a further count must
// change that record, not add another.
ControlPos55File::ControlPos55File(FileNames names, ControlPos55Record& record)
    : KeyedFile(std::move(names), record.fields()),
      PerAsocCtro(this, "PerAsocCtro", Key::Unique,
                  {record.Periodo, record.Asociacion, record.Centro}) {}

ControlPos55Record CON6;
ControlPos55File ControlPos55({"ControlPos55", "CON6"}, CON6);

PacLabFile::PacLabFile(FileNames names, PacLabRecord& record)
    : KeyedFile(std::move(names), record.fields()),
      KeyAfiliadoMutual(this, "KeyAfiliadoMutual", Key::Unique, identityKey(record)) {}

PacLabRecord PAC1;
PacLabFile PacLab({"PacLab", "PAC1"}, PAC1);

// The keys leave out the identity because the table holds one patient at a time.
RepLabAnualFile::RepLabAnualFile(FileNames names, RepLabAnualRecord& record)
    : KeyedFile(std::move(names), record.fields()),
      KeyPerAnalisis(this, "KeyPerAnalisis", Key::Duplicates, {record.Periodo, record.Analisis}),
      KeyPeriodo(this, "KeyPeriodo", Key::Duplicates, {record.Periodo}) {}

RepLabAnualRecord REP5;
RepLabAnualFile RepLabAnual({.label = "RepLabAnual", .prefix = "REP5", .physical = "RepAn55.tps"},
                            REP5);

}  // namespace dialisis
