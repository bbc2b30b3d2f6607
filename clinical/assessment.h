// Subjective global assessments. VSG, declared in frame/module.h, lists those of one patient,
// newest first, under the name that its caller left in APA.
#pragma once

#include "frame/module.h"

namespace dialisis {

// Their form. It files the assessment under the patient that VSG was last called for.
EXPORTED void UPDATEVSG();

}  // namespace dialisis
