/*
 * Defines the file of patients' distances, keyed uniquely by identity, so that a patient has one
 * distance at most.
 */
#include "platform/dictionary/transport.h"

namespace dialisis {

PacModulFile::PacModulFile(FileNames names, PacModulRecord& record)
    : KeyedFile(std::move(names), record.fields()),
      KeyMutualAfiCentro(this, "KeyMutualAfiCentro", Key::Unique, identityKey(record)) {}

PacModulRecord PAC3;
PacModulFile PacModul({"PacModul", "PAC3"}, PAC3);

}  // namespace dialisis
