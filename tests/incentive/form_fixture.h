#pragma once

#include "incentive/results.h"
#include "tests/incentive/fixture.h"

namespace dialisis {

class ResultsForm : public Incentive {
 protected:
  // What a stored record needs to pass the checks without a question.
  const std::string acceptable =
      "Hbsag = '-', AntiHIV = '-', TipoAccesoVascular = 1, FechaAccesoVascular = '2023-05-02', "
      "ListaEspera = 7";

  // Opens the list on March 2024 and from there the form of a new record of that patient.
  Operator& startRecord(const std::string& affiliate = "1001") {
    user.open(BROWSEINC).type("Periodo:", "03/2024").press("Agregar");
    return user.type("Afiliado:", affiliate).type("Fecha del Informe:", "12/03/2024");
  }

  Operator& fillRequired() {
    user.type("Hep. B(Hbsag):", "-").type("Anti HIV:", "-");
    user.choose("Tipo Acceso Vascular:", "FAV NATIVA").type(kAccessDate, "02/05/2023");
    return user.choose("LISTA DE ESPERA:", kInscriptionBegun);
  }

  Operator& closeAlert(const std::string& serology) {
    EXPECT_TRUE(user.seesText("de " + serology + " es POSITIVO"));
    return user.key(KeyCode::LeftClick);
  }

  std::string stored(const std::string& columns) {
    return otherStation.value("SELECT " + columns + " FROM PROVLAB WHERE Periodo = '2024-03-01'");
  }

  static constexpr char kAccessDate[] = "Fecha a partir de la cual la cobertura autoriza el AV:";
  static constexpr char kInscriptionBegun[] =
      "Proceso de Inscripción a Lista de Espera Iniciado (Formulario C20 - cod. 270325)";
};

}  // namespace dialisis
