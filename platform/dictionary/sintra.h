// The code tables of SINTRA, the national transplant registry, and the texts that they come from.
#pragma once

#include "platform/data/keyed_file.h"
#include "platform/data/line_file.h"

namespace dialisis {

#define CIUDAD_SINTRA_FIELDS(FIELD) \
  FIELD(CODIGO, int32_t)            \
  FIELD(CIUDAD, Text<60>)
DECLARE_RECORD(CiudadSintraRecord, CIUDAD_SINTRA_FIELDS);
extern CiudadSintraRecord CIU3;
extern KeyedFile CiudadesSintra;

#define ESTUDIO_SINTRA_FIELDS(FIELD) \
  FIELD(CODIGO, int32_t)             \
  FIELD(ESTUDIO, Text<100>)
DECLARE_RECORD(EstudioSintraRecord, ESTUDIO_SINTRA_FIELDS);
extern EstudioSintraRecord EST3;
extern KeyedFile EstudioSintraTPS;

#define PROVINCIA_SINTRA_FIELDS(FIELD) \
  FIELD(CODIGO, int16_t)               \
  FIELD(PROVINCIA, Text<50>)
DECLARE_RECORD(ProvinciaSintraRecord, PROVINCIA_SINTRA_FIELDS);

struct ProvSintraFile : KeyedFile {
  ProvSintraFile(FileNames names, ProvinciaSintraRecord& record);
  Key KeyCodProv;
};
extern ProvinciaSintraRecord PRO3;
extern ProvSintraFile ProvSintraTPS;

// A line of either holds any number of entries "code|name;".
extern LineFile CiudadSintra;
extern LineFile EstudiosSintra;

}  // namespace dialisis
