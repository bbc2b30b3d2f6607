#include "incentive/patient_picker.h"

#include "frame/browse.h"
#include "frame/code_lookup.h"
#include "frame/patients.h"
#include "incentive/locals.h"
#include "platform/dictionary/insurers.h"

namespace dialisis {

void SELPTEINC() {
  Browse window({.title = "Pacientes",
                 .file = Pacientes,
                 .files = {Mutuales},
                 .orders = {{Pacientes.KeyNombre, LOCALIZADOR_INCREMENTAL}},
                 .columns = patientColumns(),
                 .selects = true});
  const PatientTicks ticks(window.list, &Loc.CoberturaElegida);
  CodeLookup insurer({.prompt = "Cobertura:",
                      .code = Loc.CoberturaElegida,
                      .picture = "@n_4b",
                      .table = insurers()});
  insurer.lock();
  insurer.show();
  window.run(column({row({ticks.active, ticks.authorised, stretch(), insurer.entry, insurer.name}),
                     window.list.control(), window.buttons()}));
}

}  // namespace dialisis
