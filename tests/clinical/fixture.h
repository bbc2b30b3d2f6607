#pragma once

#include "tests/support/five_patients.h"

namespace dialisis {

// The five patients, with the whole address of centre 105.
class Clinic : public FivePatients {
 protected:
  Clinic() {
    otherStation.run(
        "INSERT INTO Centros (Codigo, Nombre, CodigoAsociacion, Direccion, Numero, Piso, CodPostal,"
        " Telefono) VALUES (105, 'Centro Renal del Sur', 3, 'Belgrano', '742', '2', 8000,"
        " '455-0105')");
  }
};

}  // namespace dialisis
