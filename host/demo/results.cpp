/*
 * Makes up one patient's laboratory and dialysis record for a month from two dice, one for what
 * stays with the patient and one that also depends on the month. resultsOf fills in identity, date
 * and weight first, because the helpers copy or build on those fields, and then takes either the
 * haemodialysis or the peritoneal measurements.
 */
#include "host/demo/results.h"

#include <algorithm>

#include "host/demo/catalogue.h"

namespace dialisis::demo {
namespace {

// `own` throws alike in every month and gives the patient's usual level; `dice` varies around it.
void analyseBlood(IncRecord& results, Dice& own, Dice& dice) {
  // Each call throws both dice once, so adding or moving a call changes the values drawn after it.
  // Hemoglobina has a usual level from 9.4 to 12.2 and so ranges from 8.7 to 12.9.
  const auto around = [&](Number low, Number high, Number spread) {
    const Number usual = own.tenths(low, high);
    return usual + dice.tenths(-spread, spread);
  };
  results.Hemoglobina = around(9.4, 12.2, 0.7);
  results.Hematocrito = results.Hemoglobina * 3 + dice.tenths(-0.8, 1.2);
  results.Calcemia = around(8.4, 9.6, 0.4);
  results.Fosfatemia = around(3.6, 6.2, 0.7);
  results.Albumina = around(3.3, 4.3, 0.2);
  results.Colesterol = around(135, 225, 15).rounded(0);
  results.Ferremia = around(48, 86, 12).rounded(0);
  results.Ferritina = around(220, 850, 80);
  results.Parathormona = around(140, 720, 70);
  results.Kalemia = around(4.3, 5.6, 0.4);
  results.Sodio = around(135, 140, 2).rounded(0);
  results.Creatinina = around(6.2, 11.4, 0.8);
  // The throw of `own` keeps a patient in the same group every month: low values run from 1 to 9
  // and high ones from 15 to 335, so the groups cannot meet.
  results.AntiHbsag = own.percent(25) ? around(2, 8, 1) : around(30, 320, 15);
  for (Date* date : {&results.FechaAlbumina, &results.FechaColesterol, &results.FechaFerremia,
                     &results.FechaFerritina, &results.FechaParathormona}) {
    *date = results.FECHA;
  }
}

void testSerologies(IncRecord& results, const Patient& patient) {
  // Goes by the serial and not by dice, so a result is the same in every month. Serial 28 is
  // positive only for AntiVHC, 78 for both Hbsag and AntiHIV.
  const auto oneIn = [&](int many) { return patient.serial % many == 0 ? "+" : "-"; };
  results.AntiVHC = oneIn(14);
  results.Hbsag = oneIn(26);
  results.AntiHIV = oneIn(39);
  results.FechaHbsag = results.FechaAntiHbsag = results.FECHA;
  results.FechaAntiVHC = results.FechaAntiHIV = results.FECHA;
}

void measureHaemodialysis(IncRecord& results, Dice& dice) {
  const int ureaReduction = dice.between(63, 76);
  results.UreaPre = dice.between(105, 175);
  // With 150 before and a reduction of 70, 150 * 30 / 100 leaves 45, and KTV below becomes 280 -
  // 138 = 142 hundredths, or 1.42.
  results.UreaPost = (results.UreaPre * (100 - ureaReduction) / 100).rounded(0);
  results.TiempoDialisis = 4;
  results.PesoPost = results.PesoSeco + dice.tenths(0, 0.4);
  results.PesoPre = results.PesoPost + dice.tenths(1.4, 3.2);
  // Over this range Kt/V follows the urea reduction almost in a straight line.
  results.KTV = Number::fromScaled(ureaReduction * 4 - 138, 2).toDouble();
}

void measurePeritonealDialysis(IncRecord& results, Dice& dice) {
  results.UreaPlasmatica = dice.between(95, 150);
  results.UreaLiqDrenado = dice.between(70, 94);
  results.VolumenDrenado = dice.between(160, 195) * 50;
  results.UreaUrinaria = dice.between(220, 450);
  results.VolumenUrinario = dice.between(4, 18) * 50;
  results.KTV = dice.tenths(1.6, 2.3).toDouble();
  results.FechaUreaPlasmatica = results.FechaUreaLiqDrenado = results.FECHA;
  results.FechaVolumenDrenado = results.FechaUreaUrinaria = results.FECHA;
  results.FechaVolumenUrinario = results.FECHA;
}

}  // namespace

IncRecord resultsOf(const Patient& patient, Date month) {
  Dice own = patient.dice(Subject::Constitution);
  Dice dice = patient.dice(Subject::Results, month);
  IncRecord results;
  results.CodigoCentro = patient.CodigoCentro;
  results.CodigoMutual = patient.CodigoMutual;
  results.NROAFILIADO = patient.NroAfiliado;
  results.NOMBREPAC = patient.NOMBRE;
  results.Periodo = month;
  results.FECHA = dayOf(month, dice.between(3, 9));
  // Year, month and serial side by side: serial 17 in March 2024 gives 240300017. A serial must
  // stay below 100000, or it would run into the month.
  results.NroProtocolo = (month.year() % 100 * 100 + month.month()) * 100'000 + patient.serial;
  results.Bioquimico = kBiochemist;
  results.PesoSeco = patient.dryWeight;
  results.Talla = patient.height;
  results.TipoAccesoVascular = patient.access;
  results.FechaAccesoVascular = patient.FechaIngreso;
  results.ListaEspera = own.percent(60) ? kInscripcionIniciada : own.between(1, 6);
  analyseBlood(results, own, dice);
  testSerologies(results, patient);
  (patient.peritoneal() ? measurePeritonealDialysis : measureHaemodialysis)(results, dice);
  return results;
}

std::vector<const Patient*> awaitingResults(const Clinic& clinic) {
  std::vector<const Patient*> patients = clinic.pamiPatients(clinic.currentMonth());
  // Half the patients, rounded down, and at most six: 9 give 4, 20 give 6, and a single one gives
  // none.
  patients.resize(std::min<size_t>(patients.size() / 2, 6));
  return patients;
}

}  // namespace dialisis::demo
