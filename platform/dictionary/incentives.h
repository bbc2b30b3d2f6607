// The monthly results that PAMI's incentive programme 5.5 asks for.
#pragma once

#include "platform/data/keyed_file.h"

namespace dialisis {

// PAM5.TipoAccesoVascular; 0 when not stated.
inline constexpr uint8_t kFavNativa = 1;
inline constexpr uint8_t kFavProtesica = 2;
inline constexpr uint8_t kCateterTransitorio = 3;
inline constexpr uint8_t kCateterDefinitivo = 4;
inline constexpr uint8_t kAccesoPeritoneal = 5;

// PAM5.ListaEspera, 0 to 7, once the inscription for a transplant has begun (form C20).
inline constexpr int kInscripcionIniciada = 7;

// What the record and its export share. Periodo is the month's first day and FECHA the date of the
// laboratory's report. A serology is "+", "-" or blank; AntiHbsag is a titre.
#define INC_COMUN_FIELDS(FIELD)         \
  FIELD(CodigoCentro, int16_t)          \
  FIELD(CodigoMutual, int16_t)          \
  FIELD(NROAFILIADO, Decimal<15>)       \
  FIELD(Letra, Text<3>)                 \
  FIELD(NOMBREPAC, Text<50>)            \
  FIELD(Periodo, Date)                  \
  FIELD(FECHA, Date)                    \
  FIELD(Hematocrito, Decimal<7, 2>)     \
  FIELD(Hemoglobina, Decimal<7, 2>)     \
  FIELD(Ferremia, Decimal<7, 2>)        \
  FIELD(FechaFerremia, Date)            \
  FIELD(Ferritina, Decimal<7, 2>)       \
  FIELD(FechaFerritina, Date)           \
  FIELD(Calcemia, Decimal<7, 2>)        \
  FIELD(Fosfatemia, Decimal<7, 2>)      \
  FIELD(Parathormona, Decimal<7, 2>)    \
  FIELD(FechaParathormona, Date)        \
  FIELD(Albumina, Decimal<7, 2>)        \
  FIELD(FechaAlbumina, Date)            \
  FIELD(Colesterol, Decimal<7, 2>)      \
  FIELD(FechaColesterol, Date)          \
  FIELD(PesoSeco, Decimal<7, 2>)        \
  FIELD(Talla, Decimal<7>)              \
  FIELD(UreaPre, Decimal<7, 2>)         \
  FIELD(UreaPost, Decimal<7, 2>)        \
  FIELD(TiempoDialisis, Decimal<7, 2>)  \
  FIELD(PesoPre, Decimal<7, 2>)         \
  FIELD(PesoPost, Decimal<7, 2>)        \
  FIELD(UreaPlasmatica, Decimal<7, 2>)  \
  FIELD(FechaUreaPlasmatica, Date)      \
  FIELD(UreaLiqDrenado, Decimal<7, 2>)  \
  FIELD(FechaUreaLiqDrenado, Date)      \
  FIELD(VolumenDrenado, Decimal<7, 2>)  \
  FIELD(FechaVolumenDrenado, Date)      \
  FIELD(UreaUrinaria, Decimal<7, 2>)    \
  FIELD(FechaUreaUrinaria, Date)        \
  FIELD(VolumenUrinario, Decimal<7, 2>) \
  FIELD(FechaVolumenUrinario, Date)     \
  FIELD(Hbsag, Text<1>)                 \
  FIELD(FechaHbsag, Date)               \
  FIELD(FechaAntiHbsag, Date)           \
  FIELD(AntiHbsag, Decimal<7, 2>)       \
  FIELD(AntiVHC, Text<1>)               \
  FIELD(FechaAntiVHC, Date)             \
  FIELD(AntiHIV, Text<1>)               \
  FIELD(FechaAntiHIV, Date)             \
  FIELD(OtraSerologia, Text<1>)         \
  FIELD(FechaOtraSerologia, Date)       \
  FIELD(TipoAccesoVascular, uint8_t)    \
  FIELD(FechaAccesoVascular, Date)

// Kalemia to Bioquimico serve only the billing laboratories. Only HCB's first character counts.
#define INC_FIELDS(FIELD)                       \
  INC_COMUN_FIELDS(FIELD)                       \
  FIELD(Kalemia, Decimal<7, 2>)                 \
  FIELD(Sodio, Decimal<7, 2>)                   \
  FIELD(Creatinina, Decimal<7, 2>)              \
  FIELD(LabAdicional1, Decimal<7, 2>)           \
  FIELD(LabAdicional2, Decimal<7, 2>)           \
  FIELD(LabAdicional3, Decimal<7, 2>)           \
  FIELD(LabAdicional4, Decimal<7, 2>)           \
  FIELD(NroProtocolo, int32_t)                  \
  FIELD(Bioquimico, int32_t)                    \
  FIELD(MetabolismoFosfocalcico, Decimal<7, 2>) \
  FIELD(KTV, double)                            \
  FIELD(ListaEspera, double)                    \
  FIELD(HCB, Text<150>)
DECLARE_RECORD(IncRecord, INC_FIELDS);

struct ProvlabFile : KeyedFile {
  ProvlabFile(FileNames names, IncRecord& record);
  Key KeyUnica, KeyPeriodo, KeyPaciente;
  Key ByCentreAndPeriod, ByCentreAndName, ByInsurerAndPeriod;
  // The narrowest, for counting all the records of a centre.
  Key ByCentre;
};
extern IncRecord PAM5;
extern ProvlabFile PROVLAB;
// The same file through a buffer of its own.
extern IncRecord ALI27;
extern ProvlabFile AliasPROVLAB;

// The work table whose copy is sent to the confederation.
#define INC_EXPORTADO_FIELDS(FIELD)             \
  INC_COMUN_FIELDS(FIELD)                       \
  FIELD(MetabolismoFosfocalcico, Decimal<7, 2>) \
  FIELD(ListaEspera, double)
DECLARE_RECORD(IncExportadoRecord, INC_EXPORTADO_FIELDS);
extern IncExportadoRecord PAM51;
extern KeyedFile TEMPRLAB;

}  // namespace dialisis
