/*
 * Shared pieces with which the clinical windows name and pick a patient. The pick list browses
 * patients through the APA buffer, and withInsurer adds the insurer's code and name to whatever
 * columns it is given, here with AliasMut2 and its buffer ALI4.
 */
#include "clinical/patient_list.h"

#include "frame/browse.h"
#include "frame/pass.h"
#include "frame/patients.h"

namespace dialisis {

Control patientHeading(Ref name) {
  return display("Paciente:", name, "@s50").style(Style::Heading);
}

std::vector<Column> withInsurer(std::vector<Column> columns, int16_t& code, MutualesFile& file,
                                MutualRecord& insurer) {
  // The columns outlive this call and keep this function. It may capture by reference because
  // `code` and `file` are themselves references to the caller's objects, which must last as long
  // as the list; a parameter taken by value, like `columns`, would be gone by then.
  const auto read = [&] { return lookUpIfThere(file.KeyCodigoMutual, {code}); };
  columns.push_back(Column("", code, "@n_5").under("Mutual"));
  // The name is not in the listed record, so `read` has to fill `insurer` from the row's code
  // before the column takes the name from there.
  columns.push_back(Column::readFirst("", read, insurer.NOMBRE, "@s100").under("Mutual"));
  return columns;
}

void ELECCIONPACIENTES() {
  Browse browse({.title = "Pacientes",
                 .file = AliasPacientes,
                 .files = {AliasMut2},
                 .orders = {{AliasPacientes.KeyNombre, LOCALIZADOR_INCREMENTAL}},
                 .columns = withInsurer(
                     {{"Nombre", APA.NOMBRE, "@s50"}, {"Nro Afiliado", APA.NroAfiliado, "@n_14"}},
                     APA.CodigoMutual, AliasMut2, ALI4),
                 .selects = true});
  PatientTicks ticks(browse.list);
  browse.onOpen = [&] { ticks.authorised.focus(); };
  browse.run(column({row({ticks.authorised, ticks.active.caption("Solo Alta"), stretch()}),
                     browse.list.control(), browse.buttons()}));
}

}  // namespace dialisis
