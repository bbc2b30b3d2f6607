/*
 * Builds the filters, columns and texts that lists of patients share. The filters take the file's
 * own prefix, so the same code serves any handle of the patients' file, while the columns read the
 * PAC buffer and so suit only a list of Pacientes. PatientTicks joins the two sides: each tick
 * changes a flag, and apply() makes the whole filter again and gives it to the list.
 */
#include "frame/patients.h"

#include "platform/dictionary/insurers.h"

namespace dialisis {
namespace {

std::string modalityText(const PacienteRecord& patient) {
  switch (patient.TipoDialisis) {
    case kDialisisDpca: return "D.P.C.A.";
    case kHemodialisis: return "Hemodiálisis";
    case kDialisisDpa: return "D.P.A.";
    default: return "Otro";
  }
}

}  // namespace

std::string stateText(const PacienteRecord& patient) {
  // Any state other than kPacienteDeAlta reads as BAJA.
  return patient.Estado == kPacienteDeAlta ? "DE ALTA" : "BAJA";
}

Code findByAffiliate(PacientesFile& file, const Value& number) {
  const std::string& prefix = file.prefix();
  View view(file);
  int64_t matches = 0;
  Code code = view.open(
      nullptr, {prefix + ":CodigoCentro = GLO:Cuenta and " + prefix + ":NroAfiliado = Loc:Afiliado",
                {{"Loc:Afiliado", number}}});
  if (!failed(code)) code = view.count(matches);
  if (failed(code)) return code;
  // The count comes first, so that the record is read only when it is the sole match. Two patients
  // with the same number give RecordNotFound, just as none does.
  return matches == 1 ? view.next() : fail(Code::RecordNotFound);
}

Filter ofPatient(const KeyedFile& file, const Identity& patient) {
  Filter filter;
  // Advances in step with the field names below, so the Identity must hold its values in that same
  // order: insurer, affiliate number, letter, centre.
  auto value = patient.begin();
  for (const std::string field : {"CodigoMutual", "NroAfiliado", "Letra", "CodigoCentro"}) {
    if (!filter.text.empty()) filter.text += " and ";
    // With the prefix PAC the first round gives "PAC:CodigoMutual = Loc:CodigoMutual", and its
    // binding supplies the value.
    filter.text += file.prefix() + ":" + field + " = Loc:" + field;
    filter.bindings.push_back({"Loc:" + field, *value++});
  }
  return filter;
}

// In the widths that their format gives, in dialog units; the numeric state hardly shows.
std::vector<Column> patientColumns() {
  return {Column("Cobertura", PAC.CodigoMutual, "@n_4").units(36),
          Column("Nro Afiliado", PAC.NroAfiliado, "@n_14").units(60),
          Column("Nombre", PAC.NOMBRE, "@s50").units(139),
          Column(
              "Tipo Dial", [] { return modalityText(PAC); }, "@s10")
              .units(44),
          Column("Codigo Alta", PAC.CodigoAlta, "@s20").aligned(Align::Right).units(82),
          Column(
              "Estado", [] { return stateText(PAC); }, "@s20")
              .units(147),
          Column("Estado", PAC.Estado, "@n1b").units(4)};
}

ListKnobs patientPickList() {
  return {.title = "Pacientes",
          .file = Pacientes,
          .files = {Mutuales},
          .orders = {{Pacientes.KeyNombre, LOCALIZADOR_INCREMENTAL}},
          .columns = patientColumns(),
          .selects = true};
}

// The handlers hold `this`, so the object must live as long as its ticks can be used. The last
// apply() gives the list its first filter; a list not yet started just keeps it for start().
PatientTicks::PatientTicks(RecordList& list, const int16_t* insurer)
    : active(check(" Solo de Alta", altaBaja_)),
      authorised(check("Solo Autorizados", autorizados_)),
      list_(list),
      insurer_(insurer) {
  active.onAccept([this] {
    active.caption(altaBaja_ ? "Solo de Alta" : "Todos");
    apply();
  });
  authorised.onAccept([this] { apply(); });
  apply();
}

Filter PatientTicks::filter() const {
  const std::string& prefix = list_.knobs().file.prefix();
  Filter filter{prefix + ":CodigoCentro = GLO:Cuenta"};
  // The insurer's number is written into the text as it is now: 12 gives "CodigoMutual = 12" after
  // the prefix. A later change of the variable has no effect until apply() runs.
  if (insurer_) filter.text += " and " + prefix + ":CodigoMutual = " + std::to_string(*insurer_);
  if (altaBaja_) filter.text += " and " + prefix + ":Estado = 1";
  if (autorizados_) filter.text += " and " + prefix + ":CodigoAlta";
  return filter;
}

}  // namespace dialisis
