// Files of the application's other programs. Procedures open them, and so create them when they
// are missing, but read and write no record.
#pragma once

#include "platform/data/keyed_file.h"
#include "platform/data/line_file.h"
#include "platform/dictionary/identity.h"

namespace dialisis {

#define PROVLAB0814_FIELDS(FIELD) \
  IDENTIDAD_FIELDS(FIELD)         \
  FIELD(Periodo, Date)
DECLARE_RECORD(Provlab0814Record, PROVLAB0814_FIELDS);
extern Provlab0814Record PRO2;
extern KeyedFile PROVLAB0814;

#define DIAGNOSTICO_ANALITICO_FIELDS(FIELD) \
  FIELD(Centro, int16_t)                    \
  FIELD(CodPaciente, Decimal<15>)           \
  FIELD(Antecedente, Memo<20000>)
DECLARE_RECORD(DiagnosticoAnaliticoRecord, DIAGNOSTICO_ANALITICO_FIELDS);
extern DiagnosticoAnaliticoRecord OTR14;
extern KeyedFile OtrosDiagAnalitico;

#define BAJA_PAMI_FIELDS(FIELD) \
  IDENTIDAD_FIELDS(FIELD)       \
  FIELD(Fecha, Date)
DECLARE_RECORD(BajaPamiRecord, BAJA_PAMI_FIELDS);
extern BajaPamiRecord BAJ1;
extern KeyedFile BajasPami;

#define PARAMETRO_FIELDS(FIELD) \
  FIELD(Codigo, int16_t)        \
  FIELD(Valor, Text<100>)
DECLARE_RECORD(ParametroRecord, PARAMETRO_FIELDS);
extern ParametroRecord PAR;
extern KeyedFile Parametros;

extern LineFile PAMIOPSTXT;

}  // namespace dialisis
