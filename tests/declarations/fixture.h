#pragma once

#include "tests/support/station.h"

namespace dialisis {

// Centres 105 and 7, two insurers, the discharge reasons 1, 8 and 14 to 16, and these patients, who
// are of centre 105, active and authorised unless noted:
//
//   ACOSTA, ANA     27    1001  "00"
//   BRAVO, BRUNO    2728  1002
//   CANO, CARLA     27    1003  discharged
//   DÍAZ, DARÍO     27    1004  not authorised
//   ESPINA, ELSA    27    1005  of centre 7
class Centre : public Station {
 protected:
  Centre() {
    otherStation.run(
        "INSERT INTO Centros (Codigo, Nombre) VALUES (105, 'Centro Renal del Sur'),"
        " (7, 'Diálisis del Valle')");
    otherStation.run(
        "INSERT INTO Mutuales (CodigoMutual, NOMBRE) VALUES (27, 'PAMI'), (2728, 'INCLUIR SALUD')");
    otherStation.run(
        "INSERT INTO MotivosEgresos (Codigo, Motivo) VALUES (1, 'Fallecimiento'),"
        " (8, 'Trasplante'), (14, 'Cambio de centro'), (15, 'Cambio de cobertura'),"
        " (16, 'Cambio de número')");
    otherStation.run(
        "INSERT INTO Pacientes (NOMBRE, CodigoMutual, NroAfiliado, Letra, CodigoCentro, Estado,"
        " CodigoAlta) VALUES"
        " ('ACOSTA, ANA', 27, 1001, '00', 105, 1, 'A-1'),"
        " ('BRAVO, BRUNO', 2728, 1002, '', 105, 1, 'A-2'),"
        " ('CANO, CARLA', 27, 1003, '', 105, 2, 'A-3'),"
        " ('DÍAZ, DARÍO', 27, 1004, '', 105, 1, ''),"
        " ('ESPINA, ELSA', 27, 1005, '', 7, 1, 'A-5')");
  }
};

}  // namespace dialisis
