/*
 * Invents a patient from a serial number, a centre and an admission date. Insurer, name and
 * treatment are taken in turn from lists by the serial, so they are spread evenly even among few
 * patients, while the remaining details are thrown with the patient's own dice. The steps share
 * those dice, so a throw added or moved in one of them changes the values thrown after it.
 */
#include "host/demo/person.h"

#include <string>

#include "host/demo/catalogue.h"
#include "platform/dictionary/incentives.h"
#include "platform/dictionary/insurers.h"

namespace dialisis::demo {
namespace {

constexpr const char* kSurnames[] = {
    "Acuña",  "Aguirre", "Álvarez",   "Benítez",   "Bianchi", "Cáceres", "Castaño",
    "Correa", "D'Amico", "Domínguez", "Echagüe",   "Farías",  "Ferrari", "Giménez",
    "Gómez",  "Herrera", "Ibáñez",    "Juárez",    "Ledesma", "López",   "Maidana",
    "Méndez", "Muñoz",   "Navarro",   "Núñez",     "Ñáñez",   "Ojeda",   "Ortúzar",
    "Peña",   "Pereyra", "Quiroga",   "Ríos",      "Roldán",  "Sánchez", "Sosa",
    "Toledo", "Urquiza", "Vázquez",   "Villagrán", "Yáñez",   "Zárate",
};
constexpr const char* kGivenNames[] = {
    "Adrián",       "Ana María", "Ángel",       "Beatriz",  "Carlos Raúl", "César",
    "Delia",        "Élida",     "Fabián",      "Graciela", "Héctor",      "Inés",
    "Joaquín",      "José Luis", "Juan Martín", "Lucía",    "María Belén", "Mónica",
    "Néstor",       "Noemí",     "Óscar",       "Ramón",    "Rubén",       "Sofía",
    "Stella Maris", "Teresa",    "Verónica",    "Víctor",
};
constexpr const char* kStreets[] = {
    "San Martín", "Belgrano", "Güemes", "Córdoba", "Av. Pellegrini", "Ituzaingó", "Maipú", "España",
};
// Taken in turn, so that even a small centre has them all, with PAMI first in numbers.
constexpr int16_t kInsurers[] = {
    kPami,           kPami, kIncluirSalud, kPami, kProvincialInsurer, kPami, kPami,
    kRailwayInsurer, kPami, kIncluirSalud, kPami, kTeachersInsurer,   kPami,
};

void insure(Patient& patient) {
  // Serials count from 1. The list has 13 places, 8 of them PAMI's, and serial 14 starts it again.
  patient.CodigoMutual = kInsurers[(patient.serial - 1) % std::size(kInsurers)];
  const int64_t own = int64_t{patient.serial} * 7919;
  // Serial 1 is with PAMI and gets 15,020,000,791,900, which always ends in two zeros. With
  // another insurer the same serial would give 4,107,919.
  patient.NroAfiliado =
      patient.CodigoMutual == kPami ? (150'200'000'000 + own) * 100 : 4'100'000 + own;
  if (patient.CodigoMutual == kTeachersInsurer) patient.Letra = "A";
  patient.CodigoAlta = "AUT-" + std::to_string(30'000 + patient.serial);
  patient.NroIncucai = std::to_string(210'000 + patient.serial * 13);
}

void describe(Patient& patient, Dice& dice) {
  // Strides with no factor in common with the lists' sizes keep namesakes far apart.
  const std::string surname = kSurnames[patient.serial * 17 % std::size(kSurnames)];
  // There are 41 surnames and 28 given names. As these sizes share no factor either, a full name
  // comes back only after 41 × 28 = 1,148 serials.
  const char* given = kGivenNames[patient.serial * 11 % std::size(kGivenNames)];
  patient.NOMBRE = upper(surname + ", " + given);
  patient.FechaNacimiento = patient.FechaIngreso - dice.between(22 * 365, 66 * 365);
  // The age at the start of this month, not at admission. Four years have 1,461 days, so 14,610
  // days make 40 years.
  patient.Edad = (today().firstOfMonth() - patient.FechaNacimiento) * 4 / 1461;
  patient.DNI = std::to_string(dice.between(6'000'000, 38'000'000));

  const std::string street = dice.pick(kStreets);
  patient.Domicilio = street + " " + std::to_string(dice.between(20, 4800));
  // Must stay a reference: the distance below depends on whether this is the list's first entry
  // itself, which a copy would never be.
  const Town& town = dice.pick(kTowns);
  patient.Localidad = town.name;
  patient.CodProvincia = town.province;
  // The first town is where the main centre stands, so its people live within 9 km and the others
  // 12 km away or more.
  patient.kilometres = &town == kTowns ? dice.tenths(1, 9) : dice.tenths(12, 70);
}

void diagnose(Patient& patient, Dice& dice) {
  patient.CodigoEtiologia = dice.between(1, std::size(kEtiologies));
  patient.Diabetes = patient.CodigoEtiologia == kDiabeticNephropathy;
  patient.height = dice.between(152, 184);
  // At 170 cm the weight falls between 62 and 86 kg.
  patient.dryWeight = patient.height - 100 + dice.tenths(-8, 16);
  patient.FechaPrimeraDialisis = patient.FechaIngreso;
  // Three in ten began dialysis elsewhere in time, 30 to 700 days before admission; for the rest
  // both dates are the same.
  if (dice.percent(30)) patient.FechaPrimeraDialisis = patient.FechaIngreso - dice.between(30, 700);
  patient.FechaPrimeraHD = patient.FechaPrimeraDialisis;
}

// The patient's record and the monthly results code the same access in different ways.
struct Treatment {
  uint8_t modality, access, accessKind, vascularAccess;
};
constexpr Treatment kFistula = {kHemodialisis, kFavNativa, 2, 1};
// Taken in turn by serial, with a fistula in 11 of the 17 places. Since 17 and the 13 insurers
// share no factor, a treatment and an insurer's place meet again only after 221 serials.
constexpr Treatment kTreatments[] = {
    kFistula,
    kFistula,
    {kHemodialisis, kFavProtesica, 2, 2},
    kFistula,
    {kHemodialisis, kCateterDefinitivo, 2, 3},
    kFistula,
    {kDialisisDpca, kAccesoPeritoneal, 2, 3},
    kFistula,
    kFistula,
    {kHemodialisis, kCateterTransitorio, 1, 0},
    kFistula,
    kFistula,
    {kHemodialisis, kFavProtesica, 2, 2},
    kFistula,
    kFistula,
    {kDialisisDpa, kAccesoPeritoneal, 2, 3},
    kFistula,
};

void treat(Patient& patient) {
  const Treatment& treatment = kTreatments[(patient.serial - 1) % std::size(kTreatments)];
  patient.TipoDialisis = treatment.modality;
  patient.access = treatment.access;
  patient.TipoAcceso = treatment.accessKind;
  patient.AccesoVascular = treatment.vascularAccess;
}

}  // namespace

Patient inventPatient(int serial, int16_t centre, Date admission) {
  Patient patient;
  patient.serial = serial;
  patient.CodigoCentro = centre;
  patient.FechaIngreso = admission;
  patient.Estado = kPacienteDeAlta;
  patient.Cronico = 1;
  // The serial and the admission date must be set by now: the lists are read by the one, and birth
  // and first dialysis are counted back from the other.
  Dice dice = patient.dice(Subject::Person);
  insure(patient);
  describe(patient, dice);
  diagnose(patient, dice);
  treat(patient);
  return patient;
}

}  // namespace dialisis::demo
