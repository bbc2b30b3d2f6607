// How the laboratory indicators are named on the screen and on paper, in their order.
#pragma once

#include "declarations/indicators.h"

namespace dialisis {

// Ties one figure to its two wordings. Both wordings say the same with their own run of dots, so a
// changed label has to be changed, and its dots adjusted, in each.
struct IndicatorLine {
  // A pointer to a member, read as results.*figure. It names the figure without holding a value,
  // so these constant tables serve whichever Indicators object is at hand.
  Number Indicators::*figure;
  const char* shown;
  const char* printed;
};

// Stands apart from the groups below because it is the whole that the percentages are taken of:
// with 40 here and 30 patients who meet a limit, that line reads 75.
inline constexpr IndicatorLine kLaboratoryTotalLine = {
    &Indicators::EstConLaboratorio, "Total Pacientes con Informes de laboratorio..:  ",
    "Total Pacientes con Informes de laboratorio................................:"};

// A record has a single TipoAccesoVascular, which is compared with one constant for each line. A
// record with some other value is in none of them, so the five may add up to less than the
// laboratory total.
inline constexpr IndicatorLine kAccessLines[] = {
    {&Indicators::EstFavNativas, "Total Pacientes con Favs Nativas.............:  ",
     "Total Pacientes con Favs Nativas.................................................:"},
    {&Indicators::EstFavProtesicas, "Total Pacientes con Favs Protésicas..........:  ",
     "Total Pacientes con Favs Protésicas............................................:"},
    {&Indicators::EstCateterTransitorio, "Total Pacientes con Cateters transitorios....:  ",
     "Total Pacientes con Cateters transitorios.....................................:"},
    {&Indicators::EstCateterDefinitivo, "Total Pacientes con Cateters Definitivos....:  ",
     "Total Pacientes con Cateters Definitivos......................................:"},
    {&Indicators::EstAccesoPeritoneal, "Total Pacientes con Accesos Peritoneales....:  ",
     "Total Pacientes con Accesos Peritoneales..................................:"},
};

// The limits in these texts repeat the tests of kCriteria in indicators.cpp and must change with
// them: 10, 3.5 and 30 themselves count, while a Ktv of exactly 1.2 does not.
inline constexpr IndicatorLine kPercentageLines[] = {
    {&Indicators::EstPorcHemoglobina,
     "Porcentaje de Pacientes con Hemoglobina >= 10 gr/dl.......:   ",
     "Porcentaje de Pacientes con Hemoglobina >= 10 gr/dl..............:"},
    {&Indicators::EstPorcAlbumina,
     "Porcentaje de Pacientes con Albúmina >= 3.5 gr/dl............:   ",
     "Porcentaje de Pacientes con Albúmina >= 3.5 gr/dl...................:"},
    {&Indicators::EstPorcHematocrito,
     "Porcentaje de Pacientes con Hematocrito >= 30%..............:   ",
     "Porcentaje de Pacientes con Hematocrito >= 30%......................:"},
    {&Indicators::EstPorcKtv,
     "Porcentaje de Pacientes con Ktv > 1.2...............................:   ",
     "Porcentaje de Pacientes con Ktv > 1.2........................................:"},
    {&Indicators::EstPorcC20,
     "Porcentaje de Pacientes con Inscripción C20 ....................:   ",
     "Porcentaje de Pacientes con Inscripción C20 .............................:"},
};

// Plain counts, not percentages. The first three take only a result that is exactly "+". For the
// titres, 9 falls in the first group, 11 and 99 in the second and 101 in the third, while 10 and
// 100 fall in none.
inline constexpr IndicatorLine kSerologyLines[] = {
    {&Indicators::EstHbsagPositivos,
     "Total Pacientes (Hep.B)    Hbsag  POSITIVOS.....................:   ",
     "Total Pacientes (Hep.B)    Hbsag  POSITIVOS...............................:"},
    {&Indicators::EstAntiVHCPositivos,
     "Total Pacientes (Hep.C) Anti-VHC  POSITIVOS....................:   ",
     "Total Pacientes (Hep.C) Anti-VHC  POSITIVOS.............................:"},
    {&Indicators::EstAntiHIVPositivos,
     "Total Pacientes               Anti-HIV  POSITIVOS.....................:   ",
     "Total Pacientes               Anti-HIV  POSITIVOS.............................:"},
    {&Indicators::EstAntiHbsagMenor10,
     "Total Pacientes Anti-Hbsag < 10             ...............................:   ",
     "Total Pacientes Anti-Hbsag < 10  .................................................:"},
    {&Indicators::EstAntiHbsag10a99,
     "Total Pacientes Anti-Hbsag > 10  <= 99      ...........................:   ",
     "Total Pacientes Anti-Hbsag > 10  <= 99  .......................................:"},
    {&Indicators::EstAntiHbsagMayor100,
     "Total Pacientes Anti-Hbsag > 100            ..............................:   ",
     "Total Pacientes Anti-Hbsag > 100   ...............................................:"},
};

}  // namespace dialisis
