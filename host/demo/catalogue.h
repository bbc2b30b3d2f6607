// The fixed names and codes of the demonstration that more than one file refers to.
#pragma once

#include <cstdint>

namespace dialisis::demo {

struct Entry {
  int32_t code;
  const char* name;
};

inline constexpr Entry kProvinces[] = {
    {1, "Ciudad de Buenos Aires"},
    {2, "Buenos Aires"},
    {6, "Córdoba"},
    {8, "Entre Ríos"},
    {21, "Santa Fe"},
};

struct Town {
  int16_t postalCode;
  const char* name;
  int16_t province;
};
inline constexpr Town kTowns[] = {
    {2000, "Rosario", 21},         {2124, "Villa Gobernador Gálvez", 21},
    {2500, "Cañada de Gómez", 21}, {2900, "San Nicolás de los Arroyos", 2},
    {3153, "Victoria", 8},
};

inline constexpr int16_t kMainCentre = 105;
inline constexpr int16_t kSmallCentre = 7;
inline constexpr int16_t kAssociation = 1;
inline constexpr const char* kMainCentreName = "Centro de Diálisis Los Jacarandás";

inline constexpr int16_t kProvincialInsurer = 12;
inline constexpr int16_t kRailwayInsurer = 26;
// The one that completes its affiliate numbers with a letter.
inline constexpr int16_t kTeachersInsurer = 43;

inline constexpr int32_t kBiochemist = 1050001;
inline constexpr const char* kBiochemistName = "Inés Larrañaga";
inline constexpr int32_t kNutritionist = 1050002;

// In the lists below a code is the place, counted from 1.

// These are also the causes of the medical reports.
inline constexpr const char* kEtiologies[] = {
    "Nefropatía diabética", "Nefroangioesclerosis", "Glomerulonefritis", "Poliquistosis renal",
    "Uropatía obstructiva", "Nefritis lúpica",      "Desconocida",
};
inline constexpr int16_t kDiabeticNephropathy = 1;

inline constexpr const char* kDiagnoses[] = {
    "Enfermedad renal crónica estadio 5", "Insuficiencia renal aguda",
    "Anemia de la enfermedad renal",      "Hiperparatiroidismo secundario",
    "Pérdida del injerto renal",
};

inline constexpr const char* kDischargeReasons[] = {
    "Fallecimiento: causa cardíaca",
    "Fallecimiento: causa cerebrovascular",
    "Fallecimiento: infección",
    "Fallecimiento: neoplasia",
    "Fallecimiento: otra causa",
    "Fallecimiento: causa desconocida",
    "Trasplante con donante cadavérico",
    "Trasplante con donante vivo",
    "Recuperación de la función renal",
    "Interrupción por decisión del paciente",
    "Interrupción por indicación médica",
    "Traslado al exterior",
    "Pérdida de seguimiento",
    "Cambio de centro",
    "Cambio de cobertura",
    "Cambio de número de afiliado",
};
inline constexpr int16_t kChangeOfCentre = 14;

// Files to try the imports with, relative to the data folder.
inline constexpr const char* kSamples = "MUESTRAS";
inline constexpr const char* kSignature = "MUESTRAS/firma.jpg";

}  // namespace dialisis::demo
