/*
 * Shows a patient pick list whose tick boxes and insurer code work on one shared variable,
 * selectCobertura. It starts at kPami, the lookup edits it, and each change there calls
 * ticks.apply().
 */
#include "declarations/discharge_declaration.h"
#include "frame/browse.h"
#include "frame/code_lookup.h"
#include "frame/patients.h"
#include "platform/dictionary/insurers.h"

namespace dialisis {

void SELPTEDJB() {
  Browse browse(patientPickList());
  // Declared before ticks and insurer, since both are given it.
  int16_t selectCobertura = kPami;
  PatientTicks ticks(browse.list, &selectCobertura);
  CodeLookup insurer({.prompt = "&Cobertura:",
                      .code = selectCobertura,
                      .picture = "@n4b",
                      .table = insurers(),
                      .cancelClears = false,
                      .onChange = [&] { ticks.apply(); }});
  insurer.show();
  browse.run(column({row({ticks.active, ticks.authorised, stretch(), insurer.control()}),
                     browse.list.control(), browse.buttons()}));
}

}  // namespace dialisis
