// The laboratory values and serologies of the report in INF12, described once for their window,
// the copy from the previous month and the printed report.
#pragma once

#include <array>

#include "frame/module.h"
#include "platform/values/picture.h"

namespace dialisis {

struct LabValue {
  Ref field;
  const char* unit;
  // In the window. The picture limits what can be typed.
  const char* prompt;
  Picture picture;
  const char* tip;
  // On paper.
  const char* printedLabel;
  Picture printedPicture;
};
extern const std::array<LabValue, 36> kLabValues;

struct Serology {
  uint8_t& field;
  const char* prompt;
  const char* printedLabel;
  // For the codes 1, 2 and 3.
  std::array<const char*, 3> results = {"Reactivo", "No Reactivo", "Desconocido"};

  // One that was never entered is unknown too.
  const char* result() const { return field == 1 || field == 2 ? results[field - 1] : results[2]; }
};
extern const std::array<Serology, 9> kSerologies;

// Edits them in the buffer, which the report's form then saves or drops.
EXPORTED void WINLABORATORIOS();

}  // namespace dialisis
