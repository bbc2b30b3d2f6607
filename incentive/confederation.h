// The file of a month's results that the centre sends to the confederation: a copy of `TEMPRLAB`.
#pragma once

#include "frame/procedure.h"
#include "incentive/month.h"

namespace dialisis {

// Makes the folders that the files go to, or says that it cannot.
void makeConfederationFolders();

// Refills `TEMPRLAB`, copies it to the insurer's file and tells the user how it went. A failure of
// the transaction, or an old file that cannot be replaced, closes `window`.
void exportToConfederation(Procedure& window, const Month& month);

// Copies what the file carries: every field that the two records share but the fourth serology.
FieldCopier exportedFields(const Fields& from, const Fields& to);

}  // namespace dialisis
