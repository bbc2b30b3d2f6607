// The nutritional follow-up and the subjective global assessments.
#pragma once

#include "platform/data/keyed_file.h"

namespace dialisis {

// CODPACIENTE        the affiliate number
// INFORMETRIG        the skinfolds
// INFORMECOLESTEROL  the arm's muscle circumference (CMB)
// ESTADONUTRICIONAL  1 good, 2 fair, 3 poor
// Antecedente        the comments
#define NUTRICIONAL_FIELDS(FIELD)         \
  FIELD(Centro, int16_t)                  \
  FIELD(CODPACIENTE, Decimal<15>)         \
  FIELD(Letra, Text<3>)                   \
  FIELD(CodMutual, int16_t)               \
  FIELD(NOMBRE, Text<50>)                 \
  FIELD(FECHA, Date)                      \
  FIELD(INFORMETALLA, Decimal<7, 2>)      \
  FIELD(INFORMEBMI, Text<20>)             \
  FIELD(INFORMETRIG, Decimal<7, 2>)       \
  FIELD(INFORMECOLESTEROL, Decimal<7, 2>) \
  FIELD(Sugerencias, Text<2000>)          \
  FIELD(CodProfesional, int32_t)          \
  FIELD(ESTADONUTRICIONAL, uint8_t)       \
  FIELD(Marca, uint8_t)                   \
  FIELD(Antecedente, Memo<20000>)
DECLARE_RECORD(NutricionalRecord, NUTRICIONAL_FIELDS);

struct NutricionalFile : KeyedFile {
  NutricionalFile(FileNames names, NutricionalRecord& record);
  Key KeyNombre, KeyFecha, KeyCtroCodPac;
  Key ByCentreAndName, ByCentreAndDate;
};
extern NutricionalRecord OTR141;
extern NutricionalFile Nutricional;

// An assessment knows its patient by centre and affiliate number alone. A tick is 1 or 0; a choice
// counts from 1 (yes before no) and is 0 while unanswered; but PerdidaGrasa to Ascitis run from 0,
// normal, to 3, severe.
#define VALORACION_FIELDS(FIELD)        \
  FIELD(Centro, int16_t)                \
  FIELD(CodPaciente, Decimal<15>)       \
  FIELD(FECHA, Date)                    \
  FIELD(PesoHabitual, Decimal<5, 2>)    \
  FIELD(PesoActual, Decimal<5, 2>)      \
  FIELD(PesoAnterior, Decimal<5, 2>)    \
  FIELD(PorcPerdidaPeso, Decimal<5, 2>) \
  FIELD(MesesPerdidaPeso, Decimal<7>)   \
  FIELD(CambioPorcentual, uint8_t)      \
  FIELD(CambioGlobal, uint8_t)          \
  FIELD(SemanasCambio, Decimal<9>)      \
  FIELD(TipoCambio, uint8_t)            \
  FIELD(ComentariosIngesta, Text<2000>) \
  FIELD(DisminucionIngesta, uint8_t)    \
  FIELD(Hiporexia, uint8_t)             \
  FIELD(Disfagia, uint8_t)              \
  FIELD(NauseasVomitos, uint8_t)        \
  FIELD(Diarrea, uint8_t)               \
  FIELD(DolorAbdominal, uint8_t)        \
  FIELD(OtroSintoma, uint8_t)           \
  FIELD(DetalleOtroSintoma, Text<1000>) \
  FIELD(DeterioroGlobal, uint8_t)       \
  FIELD(DeterioroMayor15, uint8_t)      \
  FIELD(DisminucionCapLaboral, uint8_t) \
  FIELD(NoSaleDeCasa, uint8_t)          \
  FIELD(NoHaceTareas, uint8_t)          \
  FIELD(PrincipalmenteEnCama, uint8_t)  \
  FIELD(SiempreEnCama, uint8_t)         \
  FIELD(DetalleDeterioro, Text<500>)    \
  FIELD(DiagnosticoActual, Text<5000>)  \
  FIELD(NivelStress, uint8_t)           \
  FIELD(PerdidaGrasa, uint8_t)          \
  FIELD(PerdidaMasaMuscular, uint8_t)   \
  FIELD(Edemas, uint8_t)                \
  FIELD(Ascitis, uint8_t)               \
  FIELD(SignoLengua, uint8_t)           \
  FIELD(SignoBoca, uint8_t)             \
  FIELD(SignoPiel, uint8_t)             \
  FIELD(SignoFaneras, uint8_t)          \
  FIELD(ClasificacionGlobal, uint8_t)
DECLARE_RECORD(ValoracionRecord, VALORACION_FIELDS);

struct OtrosDiagAnaSegFile : KeyedFile {
  OtrosDiagAnaSegFile(FileNames names, ValoracionRecord& record);
  Key KeyFechaDesc, KeyCentroPac;
};
extern ValoracionRecord OTR59;
extern OtrosDiagAnaSegFile OtrosDiagAnaSeg;

}  // namespace dialisis
