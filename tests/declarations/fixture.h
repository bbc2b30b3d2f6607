#pragma once

#include "tests/support/five_patients.h"

namespace dialisis {

// The five patients, centres 105 and 7, and the discharge reasons 1, 8 and 14 to 16.
class Centre : public FivePatients {
 protected:
  Centre() {
    otherStation.run(
        "INSERT INTO Centros (Codigo, Nombre) VALUES (105, 'Centro Renal del Sur'),"
        " (7, 'Diálisis del Valle')");
    otherStation.run(
        "INSERT INTO MotivosEgresos (Codigo, Motivo) VALUES (1, 'Fallecimiento'),"
        " (8, 'Trasplante'), (14, 'Cambio de centro'), (15, 'Cambio de cobertura'),"
        " (16, 'Cambio de número')");
  }
};

}  // namespace dialisis
