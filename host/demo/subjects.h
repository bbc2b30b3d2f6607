// Each of these makes the files of one subject in the current folder, which holds kSamples.
#pragma once

#include "host/demo/clinic.h"

namespace dialisis::demo {

Code writeCentres(const Clinic& clinic);
Code writeCodeTables(const Clinic& clinic);
Code writeSintraTables(const Clinic& clinic);
Code writePatients(const Clinic& clinic);
Code writeDischarges(const Clinic& clinic);
Code writeServiceOrders(const Clinic& clinic);
Code writeIncentives(const Clinic& clinic);
Code writeMedicalReports(const Clinic& clinic);
Code writeDialysisData(const Clinic& clinic);
Code writeNutrition(const Clinic& clinic);
Code writeInvoices(const Clinic& clinic);
Code writeSessionSheet(const Clinic& clinic);

// The samples, each of which imports into the data above, in any order.
Code writeResultsSamples(const Clinic& clinic);
Code writeSentExportSample(const Clinic& clinic);
Code writeEmulationSample(const Clinic& clinic);
Code writeEvolutionSample(const Clinic& clinic);
Code writeSignatureSample(const Clinic& clinic);

// Last, so that a folder with settings is a whole demonstration.
Code writeSettings(const Clinic& clinic);

}  // namespace dialisis::demo
