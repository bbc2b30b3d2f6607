/*
 * Turns one line of the results file into the PAM5 record and checks it. split() hands each piece
 * of text to the field at the same position in a table, which writes it into PAM5, and the checks
 * then read PAM5 rather than the line, so split() has to come first. They run in a fixed order and
 * the first fault is the one returned. The record is only prepared here: adding it is left to the
 * caller.
 */
#include "incentive/semicolon_layout.h"

#include <iterator>

#include "platform/dictionary/incentives.h"
#include "platform/values/picture.h"

namespace dialisis {
namespace {

using enum ImportField::Form;

// The order is the file's layout: the entry at index 5, Hemoglobina, is read from the sixth field.
// Inserting or moving an entry shifts every later field, and the last entry is the one that may
// lack its semicolon. Entries without a form use ImportField's default.
const ImportField kFields[] = {
    {"Código del Centro", PAM5.CodigoCentro, Whole},
    {"Código de Cobertura", PAM5.CodigoMutual, Whole},
    {"Nro. de Afiliado", PAM5.NROAFILIADO, Whole},
    {"Periodo", PAM5.Periodo, Month},
    {"Fecha del Informe", PAM5.FECHA, Day},
    {"Hemoglobina", PAM5.Hemoglobina},
    {"Fosfatemia", PAM5.Fosfatemia},
    {"Albúmina", PAM5.Albumina},
    {"Kt/v", PAM5.KTV},
    {"Hepatitis B", PAM5.Hbsag, Sign},
    {"Hepatitis C", PAM5.AntiVHC, Sign},
    {"HIV", PAM5.AntiHIV, Sign},
    {"Acceso Vascular", PAM5.TipoAccesoVascular, Whole},
    {"Fecha del Acceso Vascular", PAM5.FechaAccesoVascular, Day},
    {"Lista de Espera", PAM5.ListaEspera, Whole},
    {"Hematocrito", PAM5.Hematocrito},
    {"Calcemia", PAM5.Calcemia},
    {"Peso Seco", PAM5.PesoSeco},
    {"Talla", PAM5.Talla},
    {"Urea Pre-Diálisis", PAM5.UreaPre},
    {"Urea Post-Diálisis", PAM5.UreaPost},
    {"Tiempo de Diálisis", PAM5.TiempoDialisis},
    {"Peso Pre-Diálisis", PAM5.PesoPre},
    {"Peso Post-Diálisis", PAM5.PesoPost},
    {"Ferritina", PAM5.Ferritina},
    {"Parathormona", PAM5.Parathormona},
    {"Colesterol Total", PAM5.Colesterol},
    {"Ferremia", PAM5.Ferremia},
    {"Urea Plasmática", PAM5.UreaPlasmatica},
    {"Urea Líquido Drenado", PAM5.UreaLiqDrenado},
    {"Volumen Drenado", PAM5.VolumenDrenado},
    {"Urea Urinaria", PAM5.UreaUrinaria},
    {"Volumen Urinario", PAM5.VolumenUrinario},
    {"Anti Hbsag", PAM5.AntiHbsag},
};

const std::pair<Ref, const char*> kSerologies[] = {
    {PAM5.Hbsag, "El resultado de la Hepatitis B debe ser: - ó +, mientras que el informado es: "},
    {PAM5.AntiVHC,
     "El resultado de la Hepatitis C debe ser: - ó +, mientras que el informado es: "},
    {PAM5.AntiHIV, "El resultado del HIV debe ser: - ó +, mientras que el informado es: "},
};

// With "12;34;5", 12 and 34 go to the first two fields, and 5 is dropped for want of a semicolon,
// which is no fault. Spaces are erased inside a text too, so "1 234" is read as 1234. At the 34th
// field `end` may be npos: substr() then takes the whole rest, and `end + 1` wraps to 0, so
// remove_prefix() removes nothing. Text after the 34th semicolon is ignored.
Fault split(const ImportLine& line) {
  std::string_view rest = line.text;
  for (size_t index = 0; index < std::size(kFields); ++index) {
    const size_t end = rest.find(';');
    if (end == rest.npos && index + 1 < std::size(kFields)) break;
    std::string text(rest.substr(0, end));
    std::erase(text, ' ');
    if (const Fault why = kFields[index].read(text)) {
      return kFields[index].refusal(line.number, "campo " + std::to_string(index + 1), *why);
    }
    rest.remove_prefix(end + 1);
  }
  return std::nullopt;
}

// Names the patient in a fault by what the line put in PAM5, so it makes sense only after split().
std::string affiliate() { return "|AFI.NRO: " + PAM5.NROAFILIADO.str(); }

Fault checkOwner(const ImportScope& scope) {
  if (PAM5.CodigoCentro != scope.centre) {
    return "El código indicado del Centro es: " + std::to_string(scope.centre) +
           " mientras que el código del registro del archivo es: " +
           std::to_string(PAM5.CodigoCentro) + "|ABORTANDO";
  }
  if (PAM5.CodigoMutual != scope.insurer) {
    return "El código indicado de la cobertura es: " + std::to_string(scope.insurer) +
           " mientras que el código de la cobertura del registro del archivo es: " +
           std::to_string(PAM5.CodigoMutual) + "|ABORTANDO";
  }
  return std::nullopt;
}

Fault checkSerologies() {
  for (const auto& [result, text] : kSerologies) {
    if (!isSerologyResult(result)) return text + result.get().str() + affiliate();
  }
  return std::nullopt;
}

// Two rules: the record's period equals the one chosen, and the result's date falls within it. For
// the period of March, a date of 20 March becomes 1 March and passes, while 2 April becomes 1
// April and is refused.
Fault checkDates(Date period) {
  const auto differsFrom = [](const std::string& other) {
    return "El periodo a importar: " + format(PAM5.Periodo, "@d14") + other + affiliate() +
           "|ABORTANDO";
  };
  if (PAM5.Periodo != period) {
    return differsFrom("  no coincide con el periodo indicado de importación: " +
                       format(period, "@d14"));
  }
  if (PAM5.FECHA.firstOfMonth() != PAM5.Periodo) {
    return differsFrom("  no coincide con el periodo y/o Año de la fecha de los resultados: " +
                       format(PAM5.FECHA, "@d17"));
  }
  return std::nullopt;
}

// The file has no field for the patient's name, so it has to come from the patient's own record.
// The text for a missing patient is built beforehand on every call.
Fault checkPatient() {
  return takePatientName(
      "El Nro. de afiliado que se desea importar no corresponde a paciente alguno del Centro "
      "indicado ..." +
      affiliate() + "|ABORTANDO");
}

Fault checkCodes() {
  // Relies on the access types being consecutive, 1 to 5 by the message. A line that ends before
  // its 13th field leaves the cleared value here and is refused, although split() accepted it.
  if (PAM5.TipoAccesoVascular < kFavNativa || PAM5.TipoAccesoVascular > kAccesoPeritoneal) {
    return "Se intenta importar un ID de Acceso Vascular inexistente:  " +
           std::to_string(PAM5.TipoAccesoVascular) +
           " |mientras que el valor debe estar comprendido entre 1 y 5 (inclusive)" + affiliate();
  }
  // Narrower than the form, which also offers 1 to 6: of the waiting list codes only 0 and 7 may
  // be imported.
  if (PAM5.ListaEspera != 0 && PAM5.ListaEspera != kInscripcionIniciada) {
    return "Se intenta importar un ID de Lista de Espera inexistente:  " +
           Number(PAM5.ListaEspera).str() + " | mientras que el valor debe ser 0 ó 7" + affiliate();
  }
  return std::nullopt;
}

}  // namespace

Fault readSemicolonLine(const ImportLine& line, const ImportScope& scope) {
  // Cleared first, because split() writes only the fields that the line holds; without this a
  // short line would keep values of the line before.
  PROVLAB.clear();
  Fault fault = split(line);
  if (!fault) fault = checkOwner(scope);
  if (!fault) fault = checkSerologies();
  if (!fault) fault = checkDates(scope.period);
  if (!fault) fault = checkPatient();
  return fault ? fault : checkCodes();
}

}  // namespace dialisis
