/*
 * Defines the files of centres and associations, each after the record buffer whose fields its
 * constructor reads, so the order of the two definitions matters.
 */
#include "platform/dictionary/centres.h"

namespace dialisis {

// Two centres may share a name but not a code.
CentrosFile::CentrosFile(FileNames names, CentroRecord& record)
    : KeyedFile(std::move(names), record.fields()),
      KeyCodigo(this, "KeyCodigo", Key::Unique, {record.Codigo}),
      KeyNombre(this, "KeyNombre", Key::Duplicates, {record.Nombre}) {}

CentroRecord CEN;
CentrosFile Centros({"Centros", "CEN"}, CEN);

ConductoresFile::ConductoresFile(FileNames names, ConductorRecord& record)
    : KeyedFile(std::move(names), record.fields()),
      KeyCodigo(this, "KeyCodigo", Key::Unique, {record.Codigo}) {}

ConductorRecord CON;
ConductoresFile Conductores({"Conductores", "CON"}, CON);

}  // namespace dialisis
