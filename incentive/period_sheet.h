#pragma once

#include <string>

#include "incentive/month.h"
#include "platform/system/spreadsheet.h"

namespace dialisis {

// The spreadsheet of a month's results, a row for each record.
class PeriodSheet {
 public:
  PeriodSheet();

  // From the record in PAM5.
  void addRow();
  // Into PAMI's exchange folder. A failure is shown.
  void write(const Month& month, std::string title);

 private:
  Spreadsheet sheet_;
};

// The name of PAM5.TipoAccesoVascular.
const char* accessText();

}  // namespace dialisis
