/*
 * Writes text samples for import: the results of the awaiting patients, split between a
 * fixed-width and a semicolon layout, and one emulation file with the services of the month's
 * patients. Both kinds take their values from resultsOf, so a patient who is in both has matching
 * figures. The lines are put together by joined, from fields that digits has padded where the
 * layout needs it.
 */
#include "host/demo/batch.h"
#include "host/demo/catalogue.h"
#include "host/demo/results.h"
#include "host/demo/subjects.h"
#include "platform/system/disk.h"
#include "platform/values/picture.h"

namespace dialisis::demo {
namespace {

// With leading zeros, and the decimal point implied before the last `places` digits.
std::string digits(Number value, int width, int places = 0) {
  // Scaling comes first, so that the picture is given a whole number: 29.4 with width 5 and 2
  // places becomes 2940 and then 02940. The width counts the decimals too.
  return format(value.scaled(places), Picture("@n0" + std::to_string(width)));
}

// March 2024 gives 032024, and dateDigits puts the day in front: 05032024 for the 5th.
std::string monthDigits(Date date) { return digits(date.month(), 2) + digits(date.year(), 4); }
std::string dateDigits(Date date) { return digits(date.day(), 2) + monthDigits(date); }

// A separator follows each field and the last one is then cut off. Unless the separator is empty
// there must be at least one field, as there would be nothing to cut.
std::string joined(const std::vector<Value>& fields, std::string_view separator) {
  std::string line;
  for (const Value& field : fields) line.append(field.str()).append(separator);
  return line.erase(line.size() - separator.size());
}

// Nothing separates the fields, so a changed width moves all that follow: period, mutual and
// affiliate take 6 + 4 + 14 characters, and the date starts at the 25th. Figures that belong to
// the other kind of dialysis still take up their full width.
std::string fixedWidthLine(const IncRecord& r) {
  // Only measureHaemodialysis fills in UreaPre, so a peritoneal patient gets 0 here.
  const bool computeKtv = r.UreaPre != 0;
  // This layout has no code for an inscription that has only begun.
  const Number waitingList = r.ListaEspera == kInscripcionIniciada ? 1 : r.ListaEspera;
  return joined({monthDigits(r.Periodo),
                 digits(r.CodigoMutual, 4),
                 digits(r.NROAFILIADO, 14),
                 dateDigits(r.FECHA),
                 digits(r.CodigoCentro, 4),
                 digits(r.Hematocrito, 5, 2),
                 digits(r.Hemoglobina, 4, 2),
                 digits(r.Calcemia, 4, 2),
                 digits(r.Fosfatemia, 4, 2),
                 digits(r.PesoSeco, 5, 2),
                 digits(r.Talla, 5, 2),
                 computeKtv ? "1" : "0",
                 digits(r.UreaPre, 5, 2),
                 digits(r.UreaPost, 5, 2),
                 digits(r.TiempoDialisis, 2),
                 digits(r.PesoPre, 5, 2),
                 digits(r.PesoPost, 5, 2),
                 digits(r.KTV, 4, 2),
                 digits(r.Ferritina, 6, 2),
                 digits(r.Parathormona, 6, 2),
                 digits(r.Albumina, 4, 2),
                 digits(r.Colesterol, 4),
                 digits(r.Ferremia, 3),
                 digits(r.UreaPlasmatica, 3),
                 digits(r.UreaLiqDrenado, 3),
                 digits(r.VolumenDrenado, 7, 2),
                 digits(r.UreaUrinaria, 3),
                 digits(r.VolumenUrinario, 7, 2),
                 r.Hbsag,
                 r.AntiVHC,
                 r.AntiHIV,
                 waitingList,
                 r.TipoAccesoVascular,
                 dateDigits(r.FechaAccesoVascular)},
                "");
}

// Numbers go in as their own text, since the separator marks where they end; the period and the
// dates still use digits. The order differs from the fixed-width one, and AntiHbsag is carried
// only here.
std::string semicolonLine(const IncRecord& r) {
  // This layout tells only whether the inscription has begun.
  const int waitingList = r.ListaEspera == kInscripcionIniciada ? kInscripcionIniciada : 0;
  return joined({r.CodigoCentro,
                 r.CodigoMutual,
                 r.NROAFILIADO,
                 monthDigits(r.Periodo),
                 dateDigits(r.FECHA),
                 r.Hemoglobina,
                 r.Fosfatemia,
                 r.Albumina,
                 r.KTV,
                 r.Hbsag,
                 r.AntiVHC,
                 r.AntiHIV,
                 r.TipoAccesoVascular,
                 dateDigits(r.FechaAccesoVascular),
                 waitingList,
                 r.Hematocrito,
                 r.Calcemia,
                 r.PesoSeco,
                 r.Talla,
                 r.UreaPre,
                 r.UreaPost,
                 r.TiempoDialisis,
                 r.PesoPre,
                 r.PesoPost,
                 r.Ferritina,
                 r.Parathormona,
                 r.Colesterol,
                 r.Ferremia,
                 r.UreaPlasmatica,
                 r.UreaLiqDrenado,
                 r.VolumenDrenado,
                 r.UreaUrinaria,
                 r.VolumenUrinario,
                 r.AntiHbsag},
                ";");
}

void addServices(std::vector<std::string>& lines, const Patient& patient, Date month) {
  const auto add = [&](int code, int kind = 1) {
    lines.push_back(
        joined({";;;0", kind, code, format(month, "@d6"), 1, patient.NroAfiliado}, ";"));
  };
  const IncRecord results = resultsOf(patient, month);
  add(patient.practice());
  if (patient.access == kFavNativa || patient.access == kFavProtesica) add(270208);
  if (patient.peritoneal()) add(270209);
  add(results.Hemoglobina < 10 ? 270301 : 270302);
  add(results.Albumina < 3.5 ? 270306 : 270307);
  if (results.ListaEspera == kInscripcionIniciada) add(270325);
  // Transports carry the superseded codes that the rectification replaces.
  if (patient.travelsFar()) add(patient.Edad > 60 ? 270221 : 270224, 12);
}

}  // namespace

Code writeResultsSamples(const Clinic& clinic) {
  std::vector<std::string> fixedWidth, semicolons;
  for (const Patient* patient : awaitingResults(clinic)) {
    const IncRecord results = resultsOf(*patient, clinic.currentMonth());
    // Equal sizes mean that the fixed-width file is next, so patients alternate and none is in
    // both: six give three lines to each file, and a single one leaves the semicolon file without
    // lines.
    if (fixedWidth.size() == semicolons.size()) {
      fixedWidth.push_back(fixedWidthLine(results));
    } else {
      semicolons.push_back(semicolonLine(results));
    }
  }
  const Code code = writeLines(joinPath(kSamples, "resultados-ancho-fijo.txt"), fixedWidth);
  if (failed(code)) return code;
  return writeLines(joinPath(kSamples, "resultados-punto-y-coma.txt"), semicolons);
}

Code writeEmulationSample(const Clinic& clinic) {
  const Date month = clinic.currentMonth();
  const std::vector<const Patient*> patients = clinic.pamiPatients(month);
  // Month and two-digit year: 03-24 for March 2024.
  const std::string period = digits(month.month(), 2) + "-" + digits(month.year() % 100, 2);
  std::vector<std::string> lines = {
      "CABECERA",
      joined({"30-00000105-0", "", format(month, "@d6"), period, kMainCentreName, ""}, ";"),
      "AFILIADO"};
  for (const Patient* patient : patients) {
    lines.push_back(joined({patient->NOMBRE, "DNI", patient->DNI, patient->NroAfiliado}, ";"));
  }
  lines.push_back("PRESTACIONES");
  for (const Patient* patient : patients) addServices(lines, *patient, month);
  return writeLines(joinPath(kSamples, "Emula105.txt"), lines);
}

}  // namespace dialisis::demo
