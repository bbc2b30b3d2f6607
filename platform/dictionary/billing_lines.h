// The lines of the invoices, one for each patient: live, and moved into the history.
#pragma once

#include "platform/data/keyed_file.h"

namespace dialisis {

// The presentation ("AGU") of acute patients, whose lines code their modality in another way.
inline constexpr uint8_t kPresentacionAgudos = 90;

// The Periodo of that month's lines: its last day, in February always the 28th.
Date billedPeriod(Date month);

// Codigo is the invoice's. Lines of TipoLinea 0 and 6 bill a chronic treatment. The spares,
// numbered by their place, belong to the billing program and are only carried along.
#define LINEA_FACTURA_FIELDS(FIELD)  \
  FIELD(Codigo, int32_t)             \
  FIELD(Centro, int16_t)             \
  FIELD(CodigoMutual, int16_t)       \
  FIELD(CODIGOAFILIADO, Decimal<15>) \
  FIELD(Letra, Text<3>)              \
  FIELD(Reserva6, Text<50>)          \
  FIELD(Reserva7, Text<50>)          \
  FIELD(Reserva8, Text<50>)          \
  FIELD(NOMBRE, Text<50>)            \
  FIELD(Reserva10, Text<50>)         \
  FIELD(Presentacion, uint8_t)       \
  FIELD(Periodo, Date)               \
  FIELD(Reserva13, Text<50>)         \
  FIELD(SESIONES, int16_t)           \
  FIELD(TipoDialisis, uint8_t)       \
  FIELD(Reserva16, Text<50>)         \
  FIELD(Reserva17, Text<50>)         \
  FIELD(Reserva18, Text<50>)         \
  FIELD(IMPORTE, double)             \
  FIELD(TipoLinea, uint8_t)          \
  FIELD(Reserva21, Text<50>)         \
  FIELD(Reserva22, Text<50>)         \
  FIELD(Reserva23, Text<50>)         \
  FIELD(Reserva24, Text<50>)         \
  FIELD(Reserva25, Text<50>)         \
  FIELD(Reserva26, Text<50>)         \
  FIELD(Reserva27, Text<50>)         \
  FIELD(Reserva28, Text<50>)         \
  FIELD(Reserva29, Text<50>)         \
  FIELD(Reserva30, Text<50>)         \
  FIELD(Reserva31, Text<50>)         \
  FIELD(Reserva32, Text<50>)         \
  FIELD(Reserva33, Text<50>)         \
  FIELD(Reserva34, Text<50>)         \
  FIELD(Reserva35, Text<50>)         \
  FIELD(Reserva36, Text<50>)         \
  FIELD(Reserva37, Text<50>)         \
  FIELD(Reserva38, Text<50>)         \
  FIELD(Reserva39, Text<50>)         \
  FIELD(Reserva40, Text<50>)         \
  FIELD(Reserva41, Text<50>)         \
  FIELD(Reserva42, Text<50>)         \
  FIELD(Reserva43, Text<50>)
DECLARE_RECORD(LineaFacturaRecord, LINEA_FACTURA_FIELDS);

struct FacCueFile : KeyedFile {
  FacCueFile(FileNames names, LineaFacturaRecord& record);
  Key KeyCodigoRelacion, KeyMutual;
};
extern LineaFacturaRecord FAC1;
extern FacCueFile FacCue;

struct HFacCueFile : KeyedFile {
  HFacCueFile(FileNames names, LineaFacturaRecord& record);
  Key KeyNombre;
  Key ByInvoice;
};
extern LineaFacturaRecord FAC14;
extern HFacCueFile HFacCue;

}  // namespace dialisis
