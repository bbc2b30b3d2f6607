// The seven sections of a subjective global assessment, as controls over OTR59.
#pragma once

#include <cstdint>

#include "platform/windows/controls.h"

namespace dialisis {

// The stored answers on which others depend.
inline constexpr uint8_t kSi = 1;
inline constexpr uint8_t kConCambio = 2;

// A sheet with a tab for each. It computes the weight loss as the weights are accepted.
Control assessmentSections();

// Clears the answer on the deterioration's length unless there is a deterioration.
void dropUnaskedDuration();

}  // namespace dialisis
