/*
 * Turns the text of a results file into values of PAM5 and puts into words what prevents it.
 * firstFault() passes the lines in order to a step and stops at its first fault. Within a line,
 * ImportField::read() converts and stores one field, giving only the reason when it cannot, and
 * refusal() adds line number, place and label to it.
 */
#include "incentive/import_fields.h"

#include <algorithm>

#include "frame/pass.h"
#include "platform/dictionary/incentives.h"
#include "platform/dictionary/patients.h"
#include "platform/values/digits.h"

namespace dialisis {
namespace {

// More than any field holds; it keeps a real from taking a number that was not read exactly.
constexpr int64_t kBeyondEveryField = 1'000'000'000'000'000;
constexpr int kLongestQuoted = 20;

std::string quoted(std::string_view text) {
  const std::string_view shown = left(text, kLongestQuoted);
  return '"' + std::string(shown) + (shown == text ? "\"" : "...\"");
}

std::optional<Number> readNumber(std::string_view text, int impliedPlaces) {
  // A comma may as well group thousands: "3,500" must not become three and a half.
  if (text.find(',') != text.npos) return std::nullopt;
  if (impliedPlaces == 0) return Number::parse(text);
  // With two places "01120" is split into "011" and "20" and parsed as 011.20. Blanks among the
  // decimals become zeros, so a blank field is parsed as ".00".
  const std::string_view whole = left(text, length(text) - impliedPlaces);
  std::string decimals(text.substr(whole.size()));
  std::ranges::replace(decimals, ' ', '0');
  return Number::parse(std::string(trim(whole)) + '.' + decimals);
}

std::optional<Date> readDate(std::string_view text, bool withDay) {
  if (text.find_first_not_of("0 ") == text.npos) return Date();
  // With a day, "05072022" is cut at 0, 2 and 4; "072022" has its month at 0 and its year at 2,
  // and the day is 1.
  const size_t month = withDay ? 2 : 0;
  if (text.size() != month + 6) return std::nullopt;
  const auto part = [&](size_t first, size_t count) {
    return digitsValue(trim(text.substr(first, count)));
  };
  return Date::make(withDay ? part(0, 2) : 1, part(month, 2), part(month + 2, 4));
}

}  // namespace

Fault firstFault(LineFile& copy, std::string_view chosen, const LineStep& step) {
  Fault fault;
  int64_t number = 0;
  const Code code = forEachLine(copy, [&](const std::string& text) {
    fault = step({clip(text), ++number});
    return fault ? Code::InvalidValue : Code::Ok;
  });
  // The step's fault ends the pass with a failed code as well, so only a failure without a fault
  // is a failed read.
  return failed(code) && !fault ? readFault(chosen) : fault;
}

Fault ImportField::read(std::string_view text, int impliedPlaces) const {
  if (form == Sign) {
    variable.restore(left(text, 1));
  } else if (form == Month || form == Day) {
    const std::optional<Date> date = readDate(text, form == Day);
    if (!date) return quoted(text) + " no es una fecha válida";
    variable.restore(*date);
  } else {
    const std::optional<Number> number = readNumber(text, impliedPlaces);
    if (!number) return quoted(text) + " no es un número";
    // "4.0" passes as a whole number, "4.5" does not.
    if (form == Whole && *number != number->truncated()) {
      return quoted(text) + " no es un número entero";
    }
    // The limit is tested first, so a number with 16 digits before the point never reaches set().
    if (std::max(*number, -*number) >= kBeyondEveryField || !variable.set(*number)) {
      return quoted(text) + " no cabe en el campo";
    }
  }
  return std::nullopt;
}

std::string ImportField::refusal(int64_t lineNumber, const std::string& place,
                                 const std::string& why) const {
  return "Registro nro. " + std::to_string(lineNumber) + ", " + place + " (" + label + "): " + why;
}

bool isSerologyResult(Ref serology) {
  const Value result = serology;
  return result == "-" || result == "+";
}

Fault takePatientName(std::string_view missing) {
  // The key needs CodigoMutual, NROAFILIADO and CodigoCentro already in PAM5.
  const Code code = Pacientes.lookUp(Pacientes.KeyMutualAfi,
                                     {PAM5.CodigoMutual, PAM5.NROAFILIADO, "", PAM5.CodigoCentro});
  if (code == Code::RecordNotFound) return std::string(missing);
  if (failed(code)) return readFault(Pacientes);
  PAM5.NOMBREPAC = PAC.NOMBRE;
  return std::nullopt;
}

std::string readFault(const File& file) { return readFault(file.label()); }

std::string readFault(std::string_view name) {
  return "No se pudo leer el archivo " + std::string(name) + "|" + lastError().describe();
}

}  // namespace dialisis
