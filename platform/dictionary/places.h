// Towns, by postal code, and provinces.
#pragma once

#include "platform/data/keyed_file.h"

namespace dialisis {

#define CIUDAD_FIELDS(FIELD) \
  FIELD(CodPostal, int16_t)  \
  FIELD(Ciudad, Text<80>)    \
  FIELD(CodProvincia, int16_t)
// CodPostal is an int16_t and so holds 32767 at most: a four-digit code fits, a larger one such as
// 40000 does not.
DECLARE_RECORD(CiudadRecord, CIUDAD_FIELDS);

struct CiudadFile : KeyedFile {
  CiudadFile(FileNames names, CiudadRecord& record);
  // Being unique, it allows one town for each postal code.
  Key KeyCodPostal;
};
extern CiudadRecord CIU;
extern CiudadFile Ciudad;

#define PROVINCIA_FIELDS(FIELD) \
  FIELD(CodProvincia, int16_t)  \
  FIELD(Provincia, Text<30>)
DECLARE_RECORD(ProvinciaRecord, PROVINCIA_FIELDS);

struct ProvinciasFile : KeyedFile {
  ProvinciasFile(FileNames names, ProvinciaRecord& record);
  // Has the type of CIU.CodProvincia, so a town's code serves for the lookup unconverted.
  Key KeyCodProvincia;
};
extern ProvinciaRecord PRO;
extern ProvinciasFile Provincias;

}  // namespace dialisis
