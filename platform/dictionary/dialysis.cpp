/*
 * Defines the monthly data, the etiologies and the sessions, each file after the buffer that its
 * constructor reads. Sessions are reached in two steps: PacSesiones gives the Codigo for a
 * patient's identity, and PacSesionesMov is then read by that Codigo and a Periodo.
 */
#include "platform/dictionary/dialysis.h"

namespace dialisis {

// KeyRelacion also serves the list of one patient's months.
DatosDialisisFile::DatosDialisisFile(FileNames names, DatosDialisisRecord& record)
    : KeyedFile(std::move(names), record.fields()),
      KeyPeriodo(this, "KeyPeriodo", Key::Duplicates, {record.PERIODO}),
      KeyUnica(this, "KeyUnica", Key::Unique,
               {record.PERIODO, record.CodigoMutual, record.NroAfiliado, record.Letra,
                record.CodigoCentro}),
      KeyRelacion(this, "KeyRelacion", Key::Duplicates, identityKey(record, {record.PERIODO})) {}

DatosDialisisRecord DAT;
DatosDialisisFile DatosDialisis({"DatosDialisis", "DAT"}, DAT);

EtiologiasFile::EtiologiasFile(FileNames names, EtiologiaRecord& record)
    : KeyedFile(std::move(names), record.fields()),
      KeyCodigo(this, "KeyCodigo", Key::Unique, {record.Codigo}) {}

EtiologiaRecord ETI;
EtiologiasFile Etiologias({"Etiologias", "ETI"}, ETI);

// Unique on the identity alone, so a patient has one code in each centre. No key leads back from a
// Codigo to the patient.
PacSesionesFile::PacSesionesFile(FileNames names, PacSesionesRecord& record)
    : KeyedFile(std::move(names), record.fields()),
      KeyVarios(this, "KeyVarios", Key::Unique, identityKey(record)) {}

PacSesionesRecord PAC5;
PacSesionesFile PacSesiones({"PacSesiones", "PAC5"}, PAC5);

// NroSesion is not in the key, which admits duplicates, so two sessions on one date are both kept.
PacSesionesMovFile::PacSesionesMovFile(FileNames names, SesionRecord& record)
    : KeyedFile(std::move(names), record.fields()),
      KeyCodigo(this, "KeyCodigo", Key::Duplicates, {record.Codigo, record.Periodo, record.Fecha}) {
}

SesionRecord PAC51;
PacSesionesMovFile PacSesionesMov({"PacSesionesMov", "PAC51"}, PAC51);

}  // namespace dialisis
