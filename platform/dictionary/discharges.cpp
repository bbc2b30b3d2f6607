/*
 * Defines the reasons for discharge, the discharges and the lines of the monthly declaration, each
 * file after its buffer. EGR.MotivoEgreso leads to a reason through the unique KeyCodigo.
 */
#include "platform/dictionary/discharges.h"

namespace dialisis {

MotivosEgresosFile::MotivosEgresosFile(FileNames names, MotivoEgresoRecord& record)
    : KeyedFile(std::move(names), record.fields()),
      KeyCodigo(this, "KeyCodigo", Key::Unique, {record.Codigo}) {}

MotivoEgresoRecord MOT;
MotivosEgresosFile MotivosEgresos({"MotivosEgresos", "MOT"}, MOT);

// Neither key is unique, so the file accepts two discharges of one patient on the same date. The
// first key sorts by patient and then date, the second by date across all patients.
EgresosFile::EgresosFile(FileNames names, EgresoRecord& record)
    : KeyedFile(std::move(names), record.fields()),
      KeyMutAfiFecha(this, "KeyMutAfiFecha", Key::Duplicates, identityKey(record, {record.Fecha})),
      KeyFechaAsc(this, "KeyFechaAsc", Key::Duplicates, {record.Fecha}) {}

EgresoRecord EGR;
EgresosFile Egresos({"Egresos", "EGR"}, EGR);

// The date is in the unique key because a readmitted patient can leave twice in one month.
CtrolBajasFile::CtrolBajasFile(FileNames names, CtrolBajaRecord& record)
    : KeyedFile(std::move(names), record.fields()),
      KeyPeriodo(this, "KeyPeriodo", Key::Duplicates, {record.Periodo, record.FECHA}),
      KeyUnica(this, "KeyUnica", Key::Unique,
               {record.Periodo, record.Centro, record.CODIGOMUTUAL, record.NROAFILIADO,
                record.Letra, record.FECHA}),
      ByCentre(this, "ByCentre", Key::ForFilter, {record.Centro, record.Periodo, record.FECHA}) {}

// KeyUnica starts with month and centre, so each centre can have its own line without a patient in
// the same month.
CtrolBajaRecord CTR5;
CtrolBajasFile CtrolBajas({"CtrolBajas", "CTR5"}, CTR5);

}  // namespace dialisis
