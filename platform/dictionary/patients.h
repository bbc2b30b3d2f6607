// The patients of every centre. Other programs maintain them: the module writes only OTRONUM3.
#pragma once

#include "platform/data/keyed_file.h"
#include "platform/dictionary/identity.h"

namespace dialisis {

// PAC.Estado. Lists show any state but the first as discharged.
inline constexpr uint8_t kPacienteDeAlta = 1;
inline constexpr uint8_t kPacienteDeBaja = 2;

// PAC.TipoDialisis; any other value is "Otro".
inline constexpr uint8_t kDialisisDpca = 1;
inline constexpr uint8_t kHemodialisis = 2;
inline constexpr uint8_t kDialisisDpa = 5;

// CodigoAlta      the admission's authorisation; blank while not authorised
// FechaIngreso    the first dialysis at this centre
// TipoAcceso      1 temporary, 2 definitive
// AccesoVascular  1 fistula, 2 graft, 3 permanent catheter
// OTRONUM3        1 while marked for the transport declaration
#define PACIENTE_FIELDS(FIELD)      \
  IDENTIDAD_FIELDS(FIELD)           \
  FIELD(Estado, uint8_t)            \
  FIELD(CodigoAlta, Text<20>)       \
  FIELD(Cronico, uint8_t)           \
  FIELD(NOMBRE, Text<50>)           \
  FIELD(DNI, Text<20>)              \
  FIELD(FechaNacimiento, Date)      \
  FIELD(Edad, int16_t)              \
  FIELD(Domicilio, Text<50>)        \
  FIELD(Localidad, Text<50>)        \
  FIELD(FechaPrimeraDialisis, Date) \
  FIELD(FechaIngreso, Date)         \
  FIELD(FechaPrimeraHD, Date)       \
  FIELD(TipoDialisis, uint8_t)      \
  FIELD(NroIncucai, Text<15>)       \
  FIELD(CodigoEtiologia, int16_t)   \
  FIELD(Diabetes, int16_t)          \
  FIELD(TipoAcceso, uint8_t)        \
  FIELD(AccesoVascular, uint8_t)    \
  FIELD(CodProvincia, int16_t)      \
  FIELD(OTRONUM3, Decimal<7, 2>)
DECLARE_RECORD(PacienteRecord, PACIENTE_FIELDS);

struct PacientesFile : KeyedFile {
  PacientesFile(FileNames names, PacienteRecord& record);
  Key KeyMutualAfi, KeyNombre;
  Key ByCentre, ByInsurer;
};
extern PacienteRecord PAC;
extern PacientesFile Pacientes;
// The same file through a buffer of its own.
extern PacienteRecord APA;
extern PacientesFile AliasPacientes;

}  // namespace dialisis
