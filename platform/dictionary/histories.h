// The clinical histories, and the evolution notes that are imported into them.
#pragma once

#include "platform/data/keyed_file.h"
#include "platform/dictionary/identity.h"

namespace dialisis {

// The text fills the memos in their order. The module changes records and adds none.
#define HISTORIA_CLINICA_FIELDS(FIELD) \
  IDENTIDAD_FIELDS(FIELD)              \
  FIELD(Informe, Memo<64000>)          \
  FIELD(Informe2, Memo<64000>)         \
  FIELD(Informe3, Memo<64000>)         \
  FIELD(Informe4, Memo<64000>)         \
  FIELD(Informe5, Memo<64000>)         \
  FIELD(Informe6, Memo<64000>)         \
  FIELD(Informe7, Memo<64000>)         \
  FIELD(Informe8, Memo<64000>)         \
  FIELD(Informe9, Memo<64000>)         \
  FIELD(Informe10, Memo<64000>)        \
  FIELD(Informe11, Memo<64000>)        \
  FIELD(Informe12, Memo<64000>)        \
  FIELD(Informe13, Memo<64000>)        \
  FIELD(Informe14, Memo<64000>)        \
  FIELD(Informe15, Memo<64000>)
DECLARE_RECORD(HistoriaClinicaRecord, HISTORIA_CLINICA_FIELDS);

struct HClinicasFile : KeyedFile {
  HClinicasFile(FileNames names, HistoriaClinicaRecord& record);
  Key KeyCodigo;
};
extern HistoriaClinicaRecord HCL;
extern HClinicasFile HClinicas;

// The work copy of what the clinical-history system exports.
#define HISTORIA_EXPORTADA_FIELDS(FIELD) \
  FIELD(Periodo, Date)                   \
  FIELD(Nombre, Text<40>)                \
  FIELD(CodigoCentro, int16_t)           \
  FIELD(NroAfiliado, double)             \
  FIELD(CodigoMutual, double)            \
  FIELD(Letra, Text<3>)                  \
  FIELD(Evolucion, Text<5000>)
DECLARE_RECORD(HistoriaExportadaRecord, HISTORIA_EXPORTADA_FIELDS);
extern HistoriaExportadaRecord HIS2;
extern KeyedFile HISTORIAEXP;

}  // namespace dialisis
