// The dialysis centres and the associations that they belong to.
#pragma once

#include "platform/data/keyed_file.h"

namespace dialisis {

// CodigoAsociacion holds a ConductorRecord's Codigo, so Conductores.KeyCodigo finds a centre's
// association. CodPostal is a 16-bit number and holds at most 32767.
#define CENTRO_FIELDS(FIELD)       \
  FIELD(Codigo, int16_t)           \
  FIELD(Nombre, Text<60>)          \
  FIELD(CodigoAsociacion, int16_t) \
  FIELD(Direccion, Text<50>)       \
  FIELD(Numero, Text<5>)           \
  FIELD(Piso, Text<3>)             \
  FIELD(CodPostal, int16_t)        \
  FIELD(Telefono, Text<100>)
DECLARE_RECORD(CentroRecord, CENTRO_FIELDS);

// The constructor builds the keys from the fields of the record it is given, so file and record go
// in pairs.
struct CentrosFile : KeyedFile {
  CentrosFile(FileNames names, CentroRecord& record);
  Key KeyCodigo, KeyNombre;
};
extern CentroRecord CEN;
extern CentrosFile Centros;

// An association, by CEN.CodigoAsociacion.
#define CONDUCTOR_FIELDS(FIELD) \
  FIELD(Codigo, int16_t)        \
  FIELD(Nombre, Text<100>)
DECLARE_RECORD(ConductorRecord, CONDUCTOR_FIELDS);

// There is no key on Nombre here, unlike in CentrosFile.
struct ConductoresFile : KeyedFile {
  ConductoresFile(FileNames names, ConductorRecord& record);
  Key KeyCodigo;
};
extern ConductorRecord CON;
extern ConductoresFile Conductores;

}  // namespace dialisis
