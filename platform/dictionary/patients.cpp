/*
 * Sets up the patient file with its keys and two record buffers, so that reading through
 * AliasPacientes leaves the patient in PAC alone.
 */
#include "platform/dictionary/patients.h"

namespace dialisis {

// Both By keys start with the centre to keep its patients together; ByInsurer then groups them by
// insurer before sorting by name.
PacientesFile::PacientesFile(FileNames names, PacienteRecord& record)
    : KeyedFile(std::move(names), record.fields()),
      KeyMutualAfi(this, "KeyMutualAfi", Key::Unique, identityKey(record)),
      KeyNombre(this, "KeyNombre", Key::Duplicates, {record.NOMBRE}),
      ByCentre(this, "ByCentre", Key::ForFilter, {record.CodigoCentro, record.NOMBRE}),
      ByInsurer(this, "ByInsurer", Key::ForFilter,
                {record.CodigoCentro, record.CodigoMutual, record.NOMBRE}) {}

PacienteRecord PAC;
PacientesFile Pacientes({"Pacientes", "PAC"}, PAC);
PacienteRecord APA;
PacientesFile AliasPacientes({"AliasPacientes", "APA", "Pacientes"}, APA);

}  // namespace dialisis
