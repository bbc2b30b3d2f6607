// The diagnoses and causes that the monthly medical reports refer to by code.
#pragma once

#include "platform/data/keyed_file.h"

namespace dialisis {

#define DIAGNOSTICO_FIELDS(FIELD) \
  FIELD(CODIGO, Decimal<7>)       \
  FIELD(DIAGNOSTICO, Text<100>)
DECLARE_RECORD(DiagnosticoRecord, DIAGNOSTICO_FIELDS);

struct DiagnosticosFile : KeyedFile {
  DiagnosticosFile(FileNames names, DiagnosticoRecord& record);
  Key KeyCodigo, KeyDiag;
};
extern DiagnosticoRecord DIA;
extern DiagnosticosFile Diagnosticos;

#define CAUSA_FIELDS(FIELD) \
  FIELD(CODIGO, Decimal<7>) \
  FIELD(CAUSA, Text<100>)
DECLARE_RECORD(CausaRecord, CAUSA_FIELDS);

struct CausasFile : KeyedFile {
  CausasFile(FileNames names, CausaRecord& record);
  Key KeyCodigo, KeyCausa;
};
extern CausaRecord CAU;
extern CausasFile Causas;

}  // namespace dialisis
