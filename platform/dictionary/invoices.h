// The headers of the invoices, live and moved into the history, and their presentations.
#pragma once

#include "platform/data/keyed_file.h"

namespace dialisis {

// The spares, numbered by their place in the live header, belong to the billing program.
#define FACTURA_NUMEROS_FIELDS(FIELD) \
  FIELD(Centro, int16_t)              \
  FIELD(Codigo, int32_t)              \
  FIELD(Reserva3, Text<50>)           \
  FIELD(NROCOMPROBANTE, Text<20>)     \
  FIELD(NROCOMPROBANTEDOS, Text<20>)  \
  FIELD(NROCOMPTRAS1, Text<20>)       \
  FIELD(NROCOMPTRAS2, Text<20>)

// Periodo is the month's first day. TipoComprobante is 1 "A", 2 "B", 3 "C". Presentacion is 1 for
// the original and 2 to 20 for the complementary ones.
#define FACTURA_DETALLE_FIELDS(FIELD) \
  FIELD(FechaEmision, Date)           \
  FIELD(Periodo, Date)                \
  FIELD(Cobertura, int16_t)           \
  FIELD(TipoComprobante, uint8_t)     \
  FIELD(Reserva16, Text<50>)          \
  FIELD(Reserva17, Text<50>)          \
  FIELD(Reserva18, Text<50>)          \
  FIELD(Presentacion, uint8_t)        \
  FIELD(Reserva20, Text<50>)          \
  FIELD(TOTALCAPITAS, Decimal<7, 2>)  \
  FIELD(TOTAL, double)                \
  FIELD(Reserva23, Text<50>)          \
  FIELD(Reserva24, Text<50>)          \
  FIELD(Reserva25, Text<50>)          \
  FIELD(Reserva26, Text<50>)          \
  FIELD(Reserva27, Text<50>)          \
  FIELD(Reserva28, Text<50>)          \
  FIELD(Reserva29, Text<50>)          \
  FIELD(Reserva30, Text<50>)          \
  FIELD(Reserva31, Text<50>)          \
  FIELD(Reserva32, Text<50>)          \
  FIELD(Reserva33, Text<50>)          \
  FIELD(Reserva34, Text<50>)          \
  FIELD(Reserva35, Text<50>)          \
  FIELD(Reserva36, Text<50>)          \
  FIELD(Reserva37, Text<50>)          \
  FIELD(Reserva38, Text<50>)          \
  FIELD(Reserva39, Text<50>)

#define FACTURA_FIELDS(FIELD)   \
  FACTURA_NUMEROS_FIELDS(FIELD) \
  FIELD(Reserva8, Text<50>)     \
  FIELD(Reserva9, Text<50>)     \
  FIELD(Reserva10, Text<50>)    \
  FIELD(Reserva11, Text<50>)    \
  FACTURA_DETALLE_FIELDS(FIELD)
DECLARE_RECORD(FacturaRecord, FACTURA_FIELDS);

struct FactCabFile : KeyedFile {
  FactCabFile(FileNames names, FacturaRecord& record);
  Key KeyFechaEmision;
};
extern FacturaRecord FAC;
extern FactCabFile FactCab;

#define FACTURA_HISTORICA_FIELDS(FIELD) \
  FACTURA_NUMEROS_FIELDS(FIELD)         \
  FACTURA_DETALLE_FIELDS(FIELD)
DECLARE_RECORD(FacturaHistoricaRecord, FACTURA_HISTORICA_FIELDS);

struct FactCabHFile : KeyedFile {
  FactCabHFile(FileNames names, FacturaHistoricaRecord& record);
  Key ByCentre, ByPeriod;
};
extern FacturaHistoricaRecord FAC5;
extern FactCabHFile FactCabH;

// The name of a presentation.
#define COMPLEMENTO_FIELDS(FIELD) \
  FIELD(NUMERO, int16_t)          \
  FIELD(NOMBRE, Text<30>)
DECLARE_RECORD(ComplementoRecord, COMPLEMENTO_FIELDS);

struct ComplementosFile : KeyedFile {
  ComplementosFile(FileNames names, ComplementoRecord& record);
  Key KeyNumero;
};
extern ComplementoRecord COM1;
extern ComplementosFile Complementos;

}  // namespace dialisis
