/*
 * Shows the patients to pick from, for the insurer that Loc.CoberturaElegida holds; the caller
 * sets it beforehand, and the ticks take its address.
 */
#include "incentive/patient_picker.h"

#include "frame/browse.h"
#include "frame/code_lookup.h"
#include "frame/patients.h"
#include "incentive/locals.h"

namespace dialisis {

void SELPTEINC() {
  Browse browse(patientPickList());
  const PatientTicks ticks(browse.list, &Loc.CoberturaElegida);
  CodeLookup insurer({.prompt = "Cobertura:",
                      .code = Loc.CoberturaElegida,
                      .picture = "@n_4b",
                      .table = insurers()});
  // Locked because the insurer is given, not chosen here; it is shown with its name.
  insurer.lock();
  insurer.show();
  browse.run(column({row({ticks.active, ticks.authorised, stretch(), insurer.entry, insurer.name}),
                     browse.list.control(), browse.buttons()}));
}

}  // namespace dialisis
