#pragma once

#include <string>

#include "tests/support/station.h"

namespace dialisis {

// Centres 105 and 7, insurers 27 and 12, a biochemist and a few patients. No results yet.
class Incentive : public Station {
 protected:
  Incentive() {
    otherStation.run(
        "INSERT INTO Centros (Codigo, Nombre, CodigoAsociacion) VALUES "
        "(105, 'Centro Renal del Sur', 3), (7, 'Diálisis Norte', 4)");
    otherStation.run(
        "INSERT INTO Mutuales (CodigoMutual, NOMBRE) VALUES (27, 'PAMI'), (12, 'OBRA SOCIAL SUR')");
    otherStation.run(
        "INSERT INTO Profesionales (CodigoInterno, Nombre) VALUES (1051, 'Dra. Quiroga')");
    otherStation.run(
        "INSERT INTO Pacientes (CodigoCentro, CodigoMutual, NroAfiliado, NOMBRE, Estado, "
        "CodigoAlta, TipoDialisis) VALUES "
        "(105, 27, 1001, 'ACUÑA, Ana', 1, 'A1', 2), "
        "(105, 27, 1002, 'BENÍTEZ, Bruno', 1, 'A2', 2), "
        "(105, 27, 1003, 'CASTRO, Celia', 1, 'A3', 1), "
        "(105, 27, 1004, 'DÍAZ, Darío', 2, 'A4', 2), "
        "(105, 27, 1005, 'ESPÍNOLA, Eva', 1, '', 2), "
        "(105, 12, 2001, 'FERRO, Fabio', 1, 'B1', 2), "
        "(7, 27, 3001, 'GÓMEZ, Gloria', 1, 'C1', 2)");
  }

  // Gives that patient a record for `month` ("2024-03"), reported on the 10th, with `values` such
  // as "Hemoglobina = 11.2, Hbsag = '-'".
  void addResults(int affiliate, const std::string& month, const std::string& values = "") {
    otherStation.run(
        "INSERT INTO PROVLAB (CodigoCentro, CodigoMutual, NROAFILIADO, NOMBREPAC, Periodo, FECHA) "
        "SELECT CodigoCentro, CodigoMutual, NroAfiliado, NOMBRE, '" +
        month + "-01', '" + month +
        "-10' FROM Pacientes WHERE NroAfiliado = " + std::to_string(affiliate) +
        (values.empty() ? ""
                        : "; UPDATE PROVLAB SET " + values + " WHERE rowid = last_insert_rowid()"));
  }
};

}  // namespace dialisis
