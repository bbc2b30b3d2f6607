// Each patient's monthly medical report.
#pragma once

#include "platform/data/keyed_file.h"
#include "platform/dictionary/identity.h"

namespace dialisis {

// Neutrofilos to Monocitos are the leucocyte formula, in per cent.
#define INFORME_LABORATORIO_FIELDS(FIELD)   \
  FIELD(Hematocrito, Decimal<11, 2>)        \
  FIELD(Hemoglobina, Decimal<11, 2>)        \
  FIELD(GlobulosRojos, Decimal<11>)         \
  FIELD(GlobulosBlancos, Decimal<11>)       \
  FIELD(Neutrofilos, Decimal<11, 2>)        \
  FIELD(Eosinofilos, Decimal<11, 2>)        \
  FIELD(Basofilos, Decimal<11, 2>)          \
  FIELD(Linfocitos, Decimal<11, 2>)         \
  FIELD(Monocitos, Decimal<11, 2>)          \
  FIELD(Reticulocitos, Decimal<11, 2>)      \
  FIELD(Plaquetas, Decimal<11, 2>)          \
  FIELD(VelSedimentacion, Decimal<11, 2>)   \
  FIELD(UreaPre, Decimal<11>)               \
  FIELD(UreaPost, Decimal<7>)               \
  FIELD(Creatinina, Decimal<7, 2>)          \
  FIELD(Sodio, Decimal<11, 2>)              \
  FIELD(Potasio, Decimal<11, 2>)            \
  FIELD(Cloro, Decimal<11, 2>)              \
  FIELD(Calcio, Decimal<11, 2>)             \
  FIELD(Fosforo, Decimal<11, 2>)            \
  FIELD(FosfatasaAlcalina, Decimal<11, 2>)  \
  FIELD(KPTT, Decimal<11, 2>)               \
  FIELD(ProteinasTotales, Decimal<11, 2>)   \
  FIELD(Albumina, Decimal<11, 2>)           \
  FIELD(Glucemia, Decimal<7, 2>)            \
  FIELD(GOT, Decimal<7, 2>)                 \
  FIELD(GPT, Decimal<7, 2>)                 \
  FIELD(BilirrubinaTotal, Decimal<11, 2>)   \
  FIELD(BilirrubinaDirecta, Decimal<11, 2>) \
  FIELD(Colesterol, Decimal<7, 2>)          \
  FIELD(AcidoUrico, Decimal<7, 2>)          \
  FIELD(PTH, Decimal<11, 2>)                \
  FIELD(Ferremia, Decimal<11, 2>)           \
  FIELD(Transferrina, Decimal<11, 2>)       \
  FIELD(PorcSaturacion, Decimal<5, 2>)      \
  FIELD(Ferritina, Decimal<11, 2>)

// 0 not entered, 1 reactive (positive), 2 not reactive (negative), 3 unknown.
#define INFORME_SEROLOGIA_FIELDS(FIELD) \
  FIELD(HbsAg, uint8_t)                 \
  FIELD(HbsAc, uint8_t)                 \
  FIELD(Anticore, uint8_t)              \
  FIELD(HVC, uint8_t)                   \
  FIELD(HIV, uint8_t)                   \
  FIELD(CMV, uint8_t)                   \
  FIELD(Chagas, uint8_t)                \
  FIELD(VDRL, uint8_t)                  \
  FIELD(Huddleson, uint8_t)

// Periodo is the month's first day, DuracionSesion is in hours, and the signature is a JPEG file.
#define INFORME_MEDICO_FIELDS(FIELD)    \
  IDENTIDAD_FIELDS(FIELD)               \
  FIELD(NOMBREPAC, Text<50>)            \
  FIELD(Periodo, Date)                  \
  FIELD(CodigoDiagnostico, Decimal<7>)  \
  FIELD(CodigoCausa, Decimal<7>)        \
  FIELD(FechaPrimeraHD, Date)           \
  FIELD(NroIncucai, Decimal<11>)        \
  FIELD(Medicacion, Text<500>)          \
  INFORME_LABORATORIO_FIELDS(FIELD)     \
  INFORME_SEROLOGIA_FIELDS(FIELD)       \
  FIELD(SesionesSemana, Decimal<7>)     \
  FIELD(DuracionSesion, Decimal<7>)     \
  FIELD(AccesoVascular, Text<50>)       \
  FIELD(UbicacionAV, Text<50>)          \
  FIELD(NroAccesosVasculares, uint8_t)  \
  FIELD(SesionesMes, uint8_t)           \
  FIELD(Cronograma, Text<1000>)         \
  FIELD(PathFirmaBioquimico, Text<150>) \
  FIELD(NombreBioquimico, Text<50>)     \
  FIELD(InformeMedico, Memo<1000>)
// The identity, laboratory and serology lists are spliced in by handing FIELD on, so their fields
// become direct members, as record.NroAfiliado shows. Between Medicacion and SesionesSemana come
// 36 laboratory and 9 serology fields, 45 in all.
DECLARE_RECORD(InformeMedicoRecord, INFORME_MEDICO_FIELDS);

// The record is no member of the file: it is defined separately and passed in by reference, and
// the keys are built from its fields. It must therefore be constructed before the file.
struct InfMedMenFile : KeyedFile {
  InfMedMenFile(FileNames names, InformeMedicoRecord& record);
  // KeyPerPaciente is unique over the patient's identity and Periodo, which gives one report per
  // patient and month only while Periodo holds the first day. Two reports dated 1 March collide,
  // but one dated 15 March would count as another period. KeyPeriodo sorts a month's reports by
  // name and admits duplicates, as patients may share a name.
  Key KeyPerPaciente, KeyPeriodo;
  // Puts the reports of one affiliate number together in order of month. The number stands here
  // without the rest of the identity, so equal numbers from different centres would fall together.
  Key ByAffiliate;
};
extern InformeMedicoRecord INF12;
extern InfMedMenFile InfMedMen;
// The same file through a buffer of its own.
extern InformeMedicoRecord ALI40;
// Its third name repeats the label of InfMedMen, which ties both objects to one file. Its fields
// and keys use ALI40, so INF12 keeps its contents.
extern InfMedMenFile AliasInfMedMen;

}  // namespace dialisis
