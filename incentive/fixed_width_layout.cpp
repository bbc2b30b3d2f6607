/*
 * Reads one line of 149 characters into `PAM5`, guided by tables that give the columns, the form
 * and the limits of each field. `readFixedWidthIdentity` must come first: it clears the record,
 * fills in who and when, and checks the scope; `readFixedWidthResults` then adds the results to
 * that same record. Each field is stored as soon as it is read, before its range is checked. After
 * a fault `PAM5` is therefore partly filled and must not be added.
 */
#include "incentive/fixed_width_layout.h"

#include <span>

#include "incentive/ktv.h"
#include "platform/dictionary/incentives.h"
#include "platform/values/picture.h"

namespace dialisis {
namespace {

using enum ImportField::Form;

// The last column of `kAccessDate`, the final field. The refusal in `readFixedWidthIdentity` has
// the number in its text as well, so the two change together.
constexpr int kLineLength = 149;
// "1" there asks for the Kt/V to be computed.
constexpr int kKtvModePosition = 64;

struct PlacedField {
  // Counted from 1.
  int first;
  // Included in the field: 11 to 24 are 14 characters.
  int last;
  // A Measure has two decimals.
  ImportField field;
};

// Whether 0, which stands for no result, is refused.
enum Need { Optional, Required, ForKtv };

// What a value must meet once read. `range` is only the text shown to the user; the check uses
// `need`, `least` and `most`, so a new limit has to be written in both.
struct Result {
  PlacedField placed;
  const char* range;
  // Above 0 in any case. A Sign has none of these.
  Need need = Required;
  int most = 0;
  int least = 0;
};

// Columns 25 to 32 are missing because they hold the report date, which is read with the results.
const PlacedField kIdentity[] = {
    {1, 6, {"Periodo", PAM5.Periodo, Month}},
    {7, 10, {"Cobertura", PAM5.CodigoMutual, Whole}},
    {11, 24, {"Nro. de Afiliado", PAM5.NROAFILIADO, Whole}},
    {33, 36, {"Centro", PAM5.CodigoCentro, Whole}},
};

const PlacedField kReportDate{25, 32, {"Fecha del Informe", PAM5.FECHA, Day}};

// Read before the Kt/V, because `computeKtv` works on `PAM5` and needs the values of this line
// there. Column 64, between Talla and the first urea, is the mode and is read separately.
const Result kBeforeKtv[] = {
    {{37, 41, {"Hematocrito", PAM5.Hematocrito}}, "<= 100 %", Optional, 100},
    {{42, 45, {"Hemoglobina", PAM5.Hemoglobina}}, "<= 20 g/dl", Required, 20},
    {{46, 49, {"Calcemia", PAM5.Calcemia}}, "<= 20 mg/dl", Optional, 20},
    {{50, 53, {"Fosfatemia", PAM5.Fosfatemia}}, "<= 20 mg/dl", Required, 20},
    {{54, 58, {"Peso Seco", PAM5.PesoSeco}}, "<= 400 Kg", Optional, 400},
    {{59, 63, {"Talla", PAM5.Talla}}, "<= 250 cm", Optional, 250},
    {{65, 69, {"Urea Pre-Diálisis", PAM5.UreaPre}}, "<= 500 mg%", ForKtv, 500},
    {{70, 74, {"Urea Post-Diálisis", PAM5.UreaPost}}, "<= 500 mg%", ForKtv, 500},
    {{75, 76, {"Tiempo de Diálisis", PAM5.TiempoDialisis, Whole}}, "<= 20 hrs", ForKtv, 20},
    {{77, 81, {"Peso Pre-Diálisis", PAM5.PesoPre}}, "<= 400 kgs", ForKtv, 400},
    {{82, 86, {"Peso Post-Diálisis", PAM5.PesoPost}}, "<= 400 kgs", ForKtv, 400},
};

// These columns count only when the mode does not ask for the value to be computed.
const PlacedField kKtv{87, 90, {"KT/V", PAM5.KTV}};

// No row here is `ForKtv`, so the Kt/V mode makes no difference to them.
const Result kAfterKtv[] = {
    {{91, 96, {"Ferritina", PAM5.Ferritina}}, "<= 2000 ug/l", Optional, 2000},
    {{97, 102, {"Parathormona", PAM5.Parathormona}}, "<= 5000 100pcg/l", Optional, 5000},
    {{103, 106, {"Albumina", PAM5.Albumina}}, "<= 10 g/dl", Required, 10},
    {{107, 110, {"Colesterol", PAM5.Colesterol, Whole}}, "50-1000 mg/100ml", Optional, 1000, 50},
    {{111, 113, {"Ferremia", PAM5.Ferremia, Whole}}, "<= 100 mg/dl ", Optional, 100},
    {{114, 116, {"Urea Plasmática", PAM5.UreaPlasmatica, Whole}}, "<= 500 mg% ", Optional, 500},
    {{117, 119, {"Urea liq-drenado", PAM5.UreaLiqDrenado, Whole}}, "<= 500 mg% ", Optional, 500},
    {{120, 126, {"Volumen drenado", PAM5.VolumenDrenado}}, "<= 10000 ml ", Optional, 10000},
    {{127, 129, {"Urea Urinaria", PAM5.UreaUrinaria, Whole}}, "<= 500 mg% ", Optional, 500},
    {{130, 136, {"Volumen Urinario", PAM5.VolumenUrinario}}, "<= 10000 ml ", Optional, 10000},
    {{137, 137, {"Hep B(Hbsag)", PAM5.Hbsag, Sign}}, "-/+ "},
    {{138, 138, {"Hep C(Anti VHC)", PAM5.AntiVHC, Sign}}, "-/+ "},
    {{139, 139, {"Anti HIV", PAM5.AntiHIV, Sign}}, "-/+ "},
    {{140, 140, {"Lista de Espera", PAM5.ListaEspera, Whole}}, "1-6 ", Required, 6},
    {{141, 141, {"Tipo Acceso Vascular", PAM5.TipoAccesoVascular, Whole}}, "1-5 ", Required, 5},
};

const PlacedField kAccessDate{142, 149, {"Fecha Acceso Vascular", PAM5.FechaAccesoVascular, Day}};

// Columns count from 1 and `slice` from 0: Hemoglobina, at 42 to 45, is `slice(text, 41, 4)`. A
// refusal names the columns, so that the user can find them in the file.
Fault read(const ImportLine& line, const PlacedField& placed) {
  const auto& [first, last, field] = placed;
  const Fault why =
      field.read(slice(line.text, first - 1, last - first + 1), field.form == Measure ? 2 : 0);
  if (!why) return std::nullopt;
  const std::string place =
      first == last ? "posición " + std::to_string(first)
                    : "posiciones " + std::to_string(first) + "-" + std::to_string(last);
  return field.refusal(line.number, place, *why);
}

// A date is shown as its day number.
std::string outOfRange(const ImportField& field) {
  const Value value = field.variable;
  return std::string(field.label) +
         " fuera de rango, informado: " + (field.form == Day ? value.number().str() : value.str());
}

// Zero is settled by `need` before the limits are looked at, which is why Colesterol accepts 0 and
// 50 but refuses 30. A urea of 0 is refused when the Kt/V is to be computed and accepted when the
// file brings it. Negative numbers fail against `least`, which is at least 0.
bool inRange(const Result& result, bool computesKtv) {
  const ImportField& field = result.placed.field;
  if (field.form == Sign) return isSerologyResult(field.variable);
  const Number value = field.variable.get().number();
  if (value == 0) return result.need == Optional || (result.need == ForKtv && !computesKtv);
  return value >= result.least && value <= result.most;
}

// Goes in the order of the table and stops at the first fault, so the user is told of one field at
// a time, the leftmost.
Fault readEach(const ImportLine& line, std::span<const Result> results, bool computesKtv) {
  for (const Result& result : results) {
    if (const Fault fault = read(line, result.placed)) return fault;
    if (!inRange(result, computesKtv)) {
      return outOfRange(result.placed.field) + " Rango correcto: " + result.range;
    }
  }
  return std::nullopt;
}

// When computing, columns 87 to 90 are not even read, so whatever they hold cannot cause a
// refusal.
Fault readKtv(const ImportLine& line, bool computesKtv) {
  if (computesKtv) {
    PAM5.KTV = computeKtv(PAM5);
    return std::nullopt;
  }
  if (const Fault fault = read(line, kKtv)) return fault;
  return PAM5.KTV > 0 ? Fault() : "KT/V no puede ser 0 (cero)";
}

Fault readAccessDate(const ImportLine& line) {
  if (const Fault fault = read(line, kAccessDate)) return fault;
  const Date date = PAM5.FechaAccesoVascular;
  // Today is accepted; a blank date or a later one is not.
  return date.empty() || date > today() ? outOfRange(kAccessDate.field) : Fault();
}

// Compares the line with what the user chose to import, so that a file for another month or
// insurer stops at its first line.
Fault checkScope(Date period, double insurer) {
  if (PAM5.Periodo != period) {
    return "El Periodo que desea importar: " + format(PAM5.Periodo, "@d14") +
           " no corresponde con el periodo de importación indicado: " + format(period, "@d14") +
           " ... ABORTANDO";
  }
  if (PAM5.CodigoMutual != insurer) {
    return "La cobertura que desea importar : " + std::to_string(PAM5.CodigoMutual) +
           " no corresponde con la cobertura de importación indicada: " + Number(insurer).str() +
           " ... ABORTANDO";
  }
  return std::nullopt;
}

}  // namespace

Fault readFixedWidthIdentity(const ImportLine& line, Date period, double insurer) {
  // Comes before any reading, because in a line that is longer or shorter the columns may have
  // shifted and would give plausible but wrong values.
  if (const int found = length(line.text); found != kLineLength) {
    return "El largo del registro Nro: " + std::to_string(line.number) +
           " es de: " + std::to_string(found) +
           " No respetando la longitud indicada (149) ... EL PROCESO ABORTARÁ";
  }
  // Leaves nothing of the previous line in `PAM5`, neither in the fields read here nor in those
  // read later.
  PROVLAB.clear();
  for (const PlacedField& placed : kIdentity) {
    if (const Fault fault = read(line, placed)) return fault;
  }
  // Needs the identity just read. As it comes before the scope, a line wrong in both respects is
  // reported for its patient and not for its period.
  const Fault fault =
      takePatientName("Error al localizar Afiliado en base a los datos del registro nro: " +
                      std::to_string(line.number) + "  EL PROCESO ABORTARÁ");
  return fault ? fault : checkScope(period, insurer);
}

Fault readFixedWidthResults(const ImportLine& line) {
  // Any character other than "1" means that the file brings the Kt/V itself. It is settled once,
  // as both the ranges and `readKtv` depend on it.
  const bool computesKtv = slice(line.text, kKtvModePosition - 1, 1) == "1";
  Fault fault = read(line, kReportDate);
  // Each step runs only if those before it found nothing, so the first fault is the one returned
  // and `computeKtv` is not reached with a value out of range.
  if (!fault) fault = readEach(line, kBeforeKtv, computesKtv);
  if (!fault) fault = readKtv(line, computesKtv);
  if (!fault) fault = readEach(line, kAfterKtv, computesKtv);
  return fault ? fault : readAccessDate(line);
}

}  // namespace dialisis
