#pragma once

#include <optional>
#include <string>
#include <vector>

#include "incentive/month.h"
#include "platform/system/spreadsheet.h"

namespace dialisis {

// The spreadsheet of a month's results, a row for each record.
class PeriodSheet {
 public:
  PeriodSheet();

  // From the record in PAM5. A record holding a value that its field cannot hold, which another
  // program may have left, is not taken, and the sheet is then refused.
  void addRow();
  // Into PAMI's exchange folder. A failure, or a record refused, is shown.
  void write(const Month& month, std::string title);
  // The fields of PAM5 that it takes.
  const std::vector<Ref>& taken() const { return taken_; }

 private:
  Spreadsheet sheet_;
  std::vector<Ref> taken_;
  std::optional<Error> refused_;
};

// The name of PAM5.TipoAccesoVascular.
const char* accessText();

}  // namespace dialisis
