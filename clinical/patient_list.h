// How the clinical windows choose and name a patient.
#pragma once

#include <vector>

#include "frame/module.h"
#include "frame/record_list.h"
#include "platform/dictionary/insurers.h"

namespace dialisis {

// The pick list of the patients of the centre in use. Leaves the chosen one in APA.
EXPORTED void ELECCIONPACIENTES();

// At the top of a window that is about one patient.
Control patientHeading(Ref name);

// `columns` followed by the group "Mutual": the insurer's code, and its name read through `file`,
// whose buffer is `insurer`.
std::vector<Column> withInsurer(std::vector<Column> columns, int16_t& code, MutualesFile& file,
                                MutualRecord& insurer);

}  // namespace dialisis
