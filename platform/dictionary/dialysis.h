// The monthly dialysis data, and the sessions and etiologies that its report prints.
#pragma once

#include "platform/data/keyed_file.h"
#include "platform/dictionary/identity.h"

namespace dialisis {

// Hipotensiones is 1 yes, 2 no, 0 not answered. Eritropoyetina is in units a week.
#define DATOS_DIALISIS_FIELDS(FIELD)   \
  IDENTIDAD_FIELDS(FIELD)              \
  FIELD(PERIODO, Date)                 \
  FIELD(Hipotensiones, uint8_t)        \
  FIELD(Hemoglobina, Decimal<7, 2>)    \
  FIELD(KTV, Decimal<7, 2>)            \
  FIELD(Calcio, Decimal<7, 2>)         \
  FIELD(Fosforo, Decimal<7, 2>)        \
  FIELD(Eritropoyetina, Decimal<9, 2>) \
  FIELD(EvolucionMensual, Text<5000>)
DECLARE_RECORD(DatosDialisisRecord, DATOS_DIALISIS_FIELDS);

struct DatosDialisisFile : KeyedFile {
  DatosDialisisFile(FileNames names, DatosDialisisRecord& record);
  Key KeyPeriodo, KeyUnica, KeyRelacion;
};
extern DatosDialisisRecord DAT;
extern DatosDialisisFile DatosDialisis;

// A cause of renal failure, by PAC.CodigoEtiologia.
#define ETIOLOGIA_FIELDS(FIELD) \
  FIELD(Codigo, int16_t)        \
  FIELD(Etiologia, Text<40>)
DECLARE_RECORD(EtiologiaRecord, ETIOLOGIA_FIELDS);

struct EtiologiasFile : KeyedFile {
  EtiologiasFile(FileNames names, EtiologiaRecord& record);
  Key KeyCodigo;
};
extern EtiologiaRecord ETI;
extern EtiologiasFile Etiologias;

// Gives each patient the code that his or her sessions carry.
#define PAC_SESIONES_FIELDS(FIELD) \
  FIELD(Codigo, int32_t)           \
  IDENTIDAD_FIELDS(FIELD)
DECLARE_RECORD(PacSesionesRecord, PAC_SESIONES_FIELDS);

struct PacSesionesFile : KeyedFile {
  PacSesionesFile(FileNames names, PacSesionesRecord& record);
  Key KeyVarios;
};
extern PacSesionesRecord PAC5;
extern PacSesionesFile PacSesiones;

// NroSesion counts within the month. TA is the blood pressure. ChequeoFiltro is 1 approved,
// 2 discarded.
#define SESION_FIELDS(FIELD)           \
  FIELD(Codigo, int32_t)               \
  FIELD(Periodo, Date)                 \
  FIELD(Fecha, Date)                   \
  FIELD(NroSesion, int16_t)            \
  FIELD(PesoInicio, Decimal<7, 2>)     \
  FIELD(PesoFinal, Decimal<7, 2>)      \
  FIELD(TAInicioMaxima, Decimal<7, 2>) \
  FIELD(TAInicioMinima, Decimal<7, 2>) \
  FIELD(TAFinalMaxima, Decimal<7, 2>)  \
  FIELD(TAFinalMinima, Decimal<7, 2>)  \
  FIELD(ChequeoFiltro, uint8_t)        \
  FIELD(Observaciones, Text<100>)
DECLARE_RECORD(SesionRecord, SESION_FIELDS);

struct PacSesionesMovFile : KeyedFile {
  PacSesionesMovFile(FileNames names, SesionRecord& record);
  Key KeyCodigo;
};
extern SesionRecord PAC51;
extern PacSesionesMovFile PacSesionesMov;

}  // namespace dialisis
