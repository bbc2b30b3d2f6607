// The service orders of PAMI and PNC, which arrive whole from the update server.
#pragma once

#include "platform/data/keyed_file.h"

namespace dialisis {

// OP is the order's number, CODIGO and CODIGO2 the authorised practices and CUENTA the centre.
#define ORDEN_PRESTACION_FIELDS(FIELD) \
  FIELD(OP, double)                    \
  FIELD(NROAFILIADO, Decimal<15>)      \
  FIELD(PACIENTE, Text<50>)            \
  FIELD(FECHAEMISION, Date)            \
  FIELD(CODIGO, double)                \
  FIELD(CODIGO2, double)               \
  FIELD(CODPRESTADOR, double)          \
  FIELD(USUARIO, Text<15>)             \
  FIELD(CUENTA, int16_t)
DECLARE_RECORD(OrdenPrestacionRecord, ORDEN_PRESTACION_FIELDS);

struct PamiOpsFile : KeyedFile {
  PamiOpsFile(FileNames names, OrdenPrestacionRecord& record);
  Key KeyNombre;
  Key ByCentre;
};
extern OrdenPrestacionRecord PAM9;
extern PamiOpsFile PAMIOPS;

}  // namespace dialisis
