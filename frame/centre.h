#pragma once

#include <string>

#include "frame/report.h"

namespace dialisis {

// Reads the centre in use into CEN, which is left clear when that fails. Needs `Centros`.
Code readCentre();

// The lines under the centre's name on a report; those that cannot be made are blank.
struct CentreLines {
  std::string address;
  std::string phone;
  std::string postal;
};
// Of the centre in use, which it leaves in CEN. Needs `Centros`, `Ciudad` and `Provincias`.
CentreLines centreLines(ReportRun& run);

}  // namespace dialisis
