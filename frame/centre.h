#pragma once

#include <string>

#include "platform/system/error.h"

namespace dialisis {

// Reads the centre in use into CEN, which is left clear when that fails. Needs `Centros`.
Code readCentre();

// The lines under the centre's name on a report; those that cannot be made are blank.
struct CentreLines {
  std::string address;
  std::string phone;
  std::string postal;
};
// Of the centre in CEN. Needs `Ciudad` and `Provincias`, and moves their buffers.
CentreLines centreLines();

}  // namespace dialisis
