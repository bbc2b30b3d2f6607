// The files that the incentive procedures keep beside the monthly results.
#pragma once

#include "platform/data/keyed_file.h"
#include "platform/dictionary/identity.h"

namespace dialisis {

// How many positive serologies were typed in new records and in changed ones.
#define CONTROL_POS55_FIELDS(FIELD)  \
  FIELD(Periodo, Date)               \
  FIELD(Asociacion, int16_t)         \
  FIELD(Centro, int16_t)             \
  FIELD(HbsagAgregados, int32_t)     \
  FIELD(HbsagModificados, int32_t)   \
  FIELD(AntiVHCAgregados, int32_t)   \
  FIELD(AntiVHCModificados, int32_t) \
  FIELD(AntiHIVAgregados, int32_t)   \
  FIELD(AntiHIVModificados, int32_t)
DECLARE_RECORD(ControlPos55Record, CONTROL_POS55_FIELDS);

struct ControlPos55File : KeyedFile {
  ControlPos55File(FileNames names, ControlPos55Record& record);
  Key PerAsocCtro;
};
extern ControlPos55Record CON6;
extern ControlPos55File ControlPos55;

// A patient's latest results as billing uses them. The module changes records and adds none.
#define PAC_LAB_FIELDS(FIELD)           \
  IDENTIDAD_FIELDS(FIELD)               \
  FIELD(FechaInforme, Date)             \
  FIELD(Bioquimico, int32_t)            \
  FIELD(NroProtocolo, int32_t)          \
  FIELD(Peso, double)                   \
  FIELD(Talla, int16_t)                 \
  FIELD(Creatinina, Decimal<7, 2>)      \
  FIELD(LabAdicional1, Decimal<7, 2>)   \
  FIELD(LabAdicional2, Decimal<7, 2>)   \
  FIELD(UreaPre, Decimal<7, 2>)         \
  FIELD(UreaPost, Decimal<7, 2>)        \
  FIELD(LabAdicional3, Decimal<7, 2>)   \
  FIELD(Hematocrito, Decimal<7, 2>)     \
  FIELD(Kalemia, Decimal<7, 2>)         \
  FIELD(Sodio, Decimal<7, 2>)           \
  FIELD(Colesterol, Decimal<7, 2>)      \
  FIELD(VolumenUrinario, Decimal<7, 2>) \
  FIELD(LabAdicional4, Decimal<13, 2>)  \
  FIELD(Albumina, Decimal<7, 2>)
DECLARE_RECORD(PacLabRecord, PAC_LAB_FIELDS);

struct PacLabFile : KeyedFile {
  PacLabFile(FileNames names, PacLabRecord& record);
  Key KeyAfiliadoMutual;
};
extern PacLabRecord PAC1;
extern PacLabFile PacLab;

// The work table of one patient's annual report: a record for each month and analysis.
#define REP_LAB_ANUAL_FIELDS(FIELD) \
  IDENTIDAD_FIELDS(FIELD)           \
  FIELD(Analisis, int16_t)          \
  FIELD(Estudio, Text<20>)          \
  FIELD(Resultado, Text<10>)        \
  FIELD(Periodo, Date)
DECLARE_RECORD(RepLabAnualRecord, REP_LAB_ANUAL_FIELDS);

struct RepLabAnualFile : KeyedFile {
  RepLabAnualFile(FileNames names, RepLabAnualRecord& record);
  Key KeyPerAnalisis, KeyPeriodo;
};
extern RepLabAnualRecord REP5;
extern RepLabAnualFile RepLabAnual;

}  // namespace dialisis
