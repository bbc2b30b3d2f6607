/*
 * Counts the indicators in three passes, over discharges, billing lines and laboratory records,
 * and then turns some of the counts into percentages. Each pass filters its own file and leaves it
 * to ifInScope, which looks the patient up, whether a record counts. The passes add to one
 * Indicators object, whose dates must be set before the first of them runs. The percentages come
 * last, since they need the finished totals.
 */
#include "declarations/indicators.h"

#include "frame/pass.h"
#include "platform/dictionary/billing_lines.h"
#include "platform/dictionary/discharges.h"
#include "platform/dictionary/incentives.h"
#include "platform/dictionary/patients.h"

namespace dialisis {
namespace {

constexpr int kSeniorityDays = 90;

// holds takes no argument because it reads the PAM5 buffer, so it means something only while
// countResults has a record loaded there.
struct Criterion {
  Number Indicators::*figure;
  bool (*holds)();
};

// The three groups of titres leave out 10 itself, and everything above 99 up to 100.
const Criterion kCriteria[] = {
    {&Indicators::EstConLaboratorio, [] { return true; }},
    {&Indicators::EstFavNativas, [] { return PAM5.TipoAccesoVascular == kFavNativa; }},
    {&Indicators::EstFavProtesicas, [] { return PAM5.TipoAccesoVascular == kFavProtesica; }},
    {&Indicators::EstCateterTransitorio,
     [] { return PAM5.TipoAccesoVascular == kCateterTransitorio; }},
    {&Indicators::EstCateterDefinitivo,
     [] { return PAM5.TipoAccesoVascular == kCateterDefinitivo; }},
    {&Indicators::EstAccesoPeritoneal, [] { return PAM5.TipoAccesoVascular == kAccesoPeritoneal; }},
    {&Indicators::EstPorcHemoglobina, [] { return PAM5.Hemoglobina >= 10; }},
    {&Indicators::EstPorcAlbumina, [] { return PAM5.Albumina >= 3.5; }},
    {&Indicators::EstPorcHematocrito, [] { return PAM5.Hematocrito >= 30; }},
    {&Indicators::EstPorcKtv, [] { return PAM5.KTV > 1.2; }},
    {&Indicators::EstPorcC20, [] { return PAM5.ListaEspera == kInscripcionIniciada; }},
    {&Indicators::EstHbsagPositivos, [] { return PAM5.Hbsag == "+"; }},
    {&Indicators::EstAntiVHCPositivos, [] { return PAM5.AntiVHC == "+"; }},
    {&Indicators::EstAntiHIVPositivos, [] { return PAM5.AntiHIV == "+"; }},
    {&Indicators::EstAntiHbsagMenor10, [] { return PAM5.AntiHbsag < 10; }},
    {&Indicators::EstAntiHbsag10a99, [] { return PAM5.AntiHbsag > 10 && PAM5.AntiHbsag <= 99; }},
    {&Indicators::EstAntiHbsagMayor100, [] { return PAM5.AntiHbsag > 100; }},
};

// What the criteria and the scope read of the records, so that a value that another program left
// and that reading changed is never counted as another.
const std::vector<Ref>& judgedResults() {
  // Passed to forEachRecord with the pass over PROVLAB. A new criterion that reads another field
  // of PAM5 needs that field added here.
  static const std::vector<Ref> fields = {PAM5.CodigoMutual,
                                          PAM5.NROAFILIADO,
                                          PAM5.Letra,
                                          PAM5.CodigoCentro,
                                          PAM5.TipoAccesoVascular,
                                          PAM5.Hemoglobina,
                                          PAM5.Albumina,
                                          PAM5.Hematocrito,
                                          PAM5.KTV,
                                          PAM5.ListaEspera,
                                          PAM5.Hbsag,
                                          PAM5.AntiVHC,
                                          PAM5.AntiHIV,
                                          PAM5.AntiHbsag};
  return fields;
}

// Multiplies before dividing and rounds last: 7 of 30 gives 700 / 30, which becomes 23.33. A whole
// of 0 is not tested for here, so the 0 that Indicators promises rests on the division of Number.
Number percentage(Number part, Number whole) { return (part * 100 / whole).rounded(2); }

// Runs `count` when the patient is within the scope.
template <class Count>
Code ifInScope(const IndicatorScope& scope, const Identity& patient, Count count) {
  // A patient who is missing is no failure and goes on to the tests below, which count such a one
  // only when onlyChronic is off.
  const Code code = lookUpIfThere(Pacientes.KeyMutualAfi, patient, {PAC.Cronico, PAC.FechaIngreso});
  if (failed(code)) return code;
  // The ninetieth day itself is not enough: someone admitted on 1 January of a common year is
  // senior from 2 April, not on 1 April.
  const bool senior = today() > PAC.FechaIngreso + kSeniorityDays;
  // A flag that is off makes its half of the test true, so with both off everyone counts.
  if ((PAC.Cronico == 1 || !scope.onlyChronic) && (senior || !scope.onlySenior)) count();
  return Code::Ok;
}

Code countDeaths(const IndicatorScope& scope, Indicators& results) {
  // Takes the discharges of the whole twelve months whose reason is from 1 to 6, both included.
  const Filter deaths{
      "EGR:Fecha >= Loc:Desde and EGR:Fecha <= Loc:Hasta and EGR:CodigoCentro = GLO:Cuenta"
      " and EGR:CodigoMutual = Loc:Cobertura and EGR:MotivoEgreso >= 1 and EGR:MotivoEgreso <= 6",
      {{"Loc:Desde", results.EstDesde},
       {"Loc:Hasta", results.EstHasta},
       {"Loc:Cobertura", scope.insurer}}};
  return forEachRecord(
      Egresos, &Egresos.KeyFechaAsc, deaths,
      [&] {
        return ifInScope(scope, identityOf(EGR),
                         [&] { results.EstDecesos = results.EstDecesos + 1; });
      },
      identityFields(EGR));
}

Code countChronicLines(const IndicatorScope& scope, Indicators& results) {
  // The date goes through billedPeriod() to be compared with FAC1:Periodo, whereas countResults
  // compares PAM5:Periodo with the first of the month.
  const Filter billed{
      "FAC1:CodigoMutual = Loc:Cobertura and FAC1:Periodo = Loc:Periodo"
      " and FAC1:Centro = GLO:Cuenta and (FAC1:TipoLinea = 0 or FAC1:TipoLinea = 6)",
      {{"Loc:Cobertura", scope.insurer}, {"Loc:Periodo", billedPeriod(scope.period)}}};
  return forEachRecord(
      FacCue, &FacCue.KeyMutual, billed,
      [&] {
        return ifInScope(scope, {FAC1.CodigoMutual, FAC1.CODIGOAFILIADO, FAC1.Letra, FAC1.Centro},
                         [&] { results.EstCronicos = results.EstCronicos + 1; });
      },
      {FAC1.CodigoMutual, FAC1.CODIGOAFILIADO, FAC1.Letra, FAC1.Centro});
}

// Leaves plain counts in the percentages.
Code countResults(const IndicatorScope& scope, Indicators& results) {
  // Any day of the month finds the same records: 17 May is turned into 1 May before the
  // comparison.
  const Filter ofMonth{
      "PAM5:CodigoCentro = GLO:Cuenta and PAM5:CodigoMutual = Loc:Cobertura"
      " and PAM5:Periodo = Loc:Periodo",
      {{"Loc:Cobertura", scope.insurer}, {"Loc:Periodo", scope.period.firstOfMonth()}}};
  // One record can raise several figures. The first criterion holds for every record, so
  // EstConLaboratorio grows with each one in scope and can serve as the whole for the percentages.
  const auto count = [&] {
    for (const auto& [figure, holds] : kCriteria) {
      if (holds()) results.*figure = results.*figure + 1;
    }
  };
  return forEachRecord(
      PROVLAB, &PROVLAB.KeyPeriodo, ofMonth,
      [&] {
        return ifInScope(
            scope, {PAM5.CodigoMutual, PAM5.NROAFILIADO, PAM5.Letra, PAM5.CodigoCentro}, count);
      },
      judgedResults());
}

}  // namespace

Code computeIndicators(const IndicatorScope& scope, Indicators& results) {
  // For any day in May, the range runs from 1 June of the year before to 31 May, twelve full
  // months.
  Indicators counted{.EstDesde = scope.period.firstOfMonth().plusMonths(-11),
                     .EstHasta = scope.period.lastOfMonth()};
  for (const auto pass : {countDeaths, countChronicLines, countResults}) {
    if (const Code code = pass(scope, counted); failed(code)) return code;
  }
  // Sets the deaths of twelve months against the billing lines of the last one: 3 deaths and 60
  // lines give 5.
  counted.EstMortalidad = percentage(counted.EstDecesos, counted.EstCronicos);
  // Up to here these five hold counts, and each is replaced in place, so this may be done only
  // once: 18 of 24 records become 75. A new percentage must be added to this list as well as to
  // kCriteria.
  for (Number* share : {&counted.EstPorcHemoglobina, &counted.EstPorcAlbumina,
                        &counted.EstPorcHematocrito, &counted.EstPorcKtv, &counted.EstPorcC20}) {
    *share = percentage(*share, counted.EstConLaboratorio);
  }
  results = counted;
  return succeed();
}

}  // namespace dialisis
