#pragma once

#include "orders_billing/service_orders.h"
#include "tests/support/station.h"

namespace dialisis {

// Two orders of the centre in use and one of another.
class OrdersStation : public Station {
 protected:
  OrdersStation() {
    otherStation.run(
        "INSERT INTO PAMIOPS (OP, NROAFILIADO, PACIENTE, FECHAEMISION, CODIGO, CODIGO2, "
        "CODPRESTADOR, USUARIO, CUENTA) VALUES "
        "(990000000012, 150123456789012, 'PEÑA, JOSÉ', '2024-02-09', 270101, 270102, 4321, 'UP4321', 105),"
        "(34, 7001, 'ÁLVAREZ, ANA', '', 270.5, 0, 0, '', 105),"
        "(56, 7002, 'BRAVO, LUIS', '', 0, 0, 0, '', 7)");
  }
};

}  // namespace dialisis
