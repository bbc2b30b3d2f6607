#pragma once

#include "tests/support/station.h"

namespace dialisis {

// Two insurers and these patients, who are of centre 105, active and authorised unless noted:
//
//   ACOSTA, ANA     27    1001  "00"
//   BRAVO, BRUNO    2728  1002
//   CANO, CARLA     27    1003  discharged
//   DÍAZ, DARÍO     27    1004  not authorised
//   ESPINA, ELSA    27    1005  of centre 7
class FivePatients : public Station {
 protected:
  FivePatients() {
    otherStation.run(
        "INSERT INTO Mutuales (CodigoMutual, NOMBRE) VALUES (27, 'PAMI'), (2728, 'INCLUIR SALUD')");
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
