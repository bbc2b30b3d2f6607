// The quality indicators of the centre in use, for one insurer and one month.
#pragma once

#include "platform/system/error.h"
#include "platform/values/date.h"
#include "platform/values/decimal.h"

namespace dialisis {

// Which patients count. One who is missing from the patients' file is not chronic, and is senior.
struct IndicatorScope {
  Decimal<7> insurer;
  // Any day of the month.
  Date period;
  bool onlyChronic = true;
  // Admitted more than 90 days before today, whatever the period.
  bool onlySenior = true;
};

// Percentages have two decimals, and are 0 when there is nothing to take them of.
struct Indicators {
  // Of the twelve months that end with the period.
  Date EstDesde;
  Date EstHasta;
  // The billing lines of the last month: a patient with two counts twice.
  Number EstCronicos;
  Number EstDecesos;
  Number EstMortalidad;

  // The rest is of the month's INC 5.5 records.
  Number EstConLaboratorio;
  Number EstFavNativas;
  Number EstFavProtesicas;
  Number EstCateterTransitorio;
  Number EstCateterDefinitivo;
  Number EstAccesoPeritoneal;

  Number EstPorcHemoglobina;
  Number EstPorcAlbumina;
  Number EstPorcHematocrito;
  Number EstPorcKtv;
  Number EstPorcC20;

  Number EstHbsagPositivos;
  Number EstAntiVHCPositivos;
  Number EstAntiHIVPositivos;
  Number EstAntiHbsagMenor10;
  Number EstAntiHbsag10a99;
  Number EstAntiHbsagMayor100;
};

// Needs `Egresos`, `FacCue`, `PROVLAB` and `Pacientes`, and moves their buffers. After a failure
// `results` is as it was.
Code computeIndicators(const IndicatorScope& scope, Indicators& results);

}  // namespace dialisis
