/*
 * Defines the file of professionals, found by their unique internal code or listed by name, where
 * two people may share a name.
 */
#include "platform/dictionary/professionals.h"

namespace dialisis {

ProfesionalesFile::ProfesionalesFile(FileNames names, ProfesionalRecord& record)
    : KeyedFile(std::move(names), record.fields()),
      KeyCodigoInterno(this, "KeyCodigoInterno", Key::Unique, {record.CodigoInterno}),
      KeyNombre(this, "KeyNombre", Key::Duplicates, {record.Nombre}) {}

ProfesionalRecord PRO1;
ProfesionalesFile Profesionales({"Profesionales", "PRO1"}, PRO1);

}  // namespace dialisis
