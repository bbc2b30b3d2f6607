// How far from the centre each patient lives, for the transport declaration.
#pragma once

#include "platform/data/keyed_file.h"
#include "platform/dictionary/identity.h"

namespace dialisis {

#define PAC_MODUL_FIELDS(FIELD)   \
  FIELD(CodigoMutual, int16_t)    \
  FIELD(NroAfiliado, Decimal<15>) \
  FIELD(CodigoCentro, int16_t)    \
  FIELD(Letra, Text<3>)           \
  FIELD(Kilometros, Decimal<7, 2>)
DECLARE_RECORD(PacModulRecord, PAC_MODUL_FIELDS);

struct PacModulFile : KeyedFile {
  PacModulFile(FileNames names, PacModulRecord& record);
  Key KeyMutualAfiCentro;
};
extern PacModulRecord PAC3;
extern PacModulFile PacModul;

}  // namespace dialisis
