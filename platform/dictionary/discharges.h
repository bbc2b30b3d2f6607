// Discharges as other programs record them, their reasons, and the monthly sworn declaration.
#pragma once

#include "platform/data/keyed_file.h"
#include "platform/dictionary/identity.h"

namespace dialisis {

// Reasons 1 to 6 are deaths; 14, 15 and 16 are moves to another centre, insurer and number.
#define MOTIVO_EGRESO_FIELDS(FIELD) \
  FIELD(Codigo, int16_t)            \
  FIELD(Motivo, Text<40>)
DECLARE_RECORD(MotivoEgresoRecord, MOTIVO_EGRESO_FIELDS);

struct MotivosEgresosFile : KeyedFile {
  MotivosEgresosFile(FileNames names, MotivoEgresoRecord& record);
  Key KeyCodigo;
};
extern MotivoEgresoRecord MOT;
extern MotivosEgresosFile MotivosEgresos;

// The one EGR.TipoEgreso that the reports of discharges take.
inline constexpr uint8_t kEgresoInformado = 1;

// Control is "1" while the discharge is selected for the report.
#define EGRESO_FIELDS(FIELD)   \
  IDENTIDAD_FIELDS(FIELD)      \
  FIELD(TipoEgreso, uint8_t)   \
  FIELD(Fecha, Date)           \
  FIELD(MotivoEgreso, int16_t) \
  FIELD(Control, Text<40>)
DECLARE_RECORD(EgresoRecord, EGRESO_FIELDS);

struct EgresosFile : KeyedFile {
  EgresosFile(FileNames names, EgresoRecord& record);
  Key KeyMutAfiFecha, KeyFechaAsc;
};
extern EgresoRecord EGR;
extern EgresosFile Egresos;

// A line of the declaration. A month without discharges has one with no date, patient or reason.
#define CTROL_BAJA_FIELDS(FIELD)    \
  FIELD(Periodo, Date)              \
  FIELD(FECHA, Date)                \
  FIELD(Centro, int16_t)            \
  FIELD(NROAFILIADO, Decimal<15>)   \
  FIELD(CODIGOMUTUAL, int16_t)      \
  FIELD(Letra, Text<3>)             \
  FIELD(NOMBRE, Text<50>)           \
  FIELD(MotivoEgreso, int16_t)      \
  FIELD(MOTEGRESONOMBRE, Text<100>) \
  FIELD(DetalleEgreso, Text<50>)
DECLARE_RECORD(CtrolBajaRecord, CTROL_BAJA_FIELDS);

struct CtrolBajasFile : KeyedFile {
  CtrolBajasFile(FileNames names, CtrolBajaRecord& record);
  Key KeyPeriodo, KeyUnica;
  Key ByCentre;
};
extern CtrolBajaRecord CTR5;
extern CtrolBajasFile CtrolBajas;

}  // namespace dialisis
