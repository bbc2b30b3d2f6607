// The biochemists and nutritionists who sign results and follow-ups.
#pragma once

#include "platform/data/keyed_file.h"

namespace dialisis {

// The code is the centre's followed by a running number.
#define PROFESIONAL_FIELDS(FIELD) \
  FIELD(CodigoInterno, int32_t)   \
  FIELD(Nombre, Text<50>)
DECLARE_RECORD(ProfesionalRecord, PROFESIONAL_FIELDS);

struct ProfesionalesFile : KeyedFile {
  ProfesionalesFile(FileNames names, ProfesionalRecord& record);
  Key KeyCodigoInterno, KeyNombre;
};
extern ProfesionalRecord PRO1;
extern ProfesionalesFile Profesionales;

}  // namespace dialisis
