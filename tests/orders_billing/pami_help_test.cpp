#include "orders_billing/pami_help.h"

#include "tests/support/station.h"

namespace dialisis {
namespace {

using PamiHelp = Station;

TEST_F(PamiHelp, EachQuestionOpensItsNoticeAndComesBack) {
  const struct {
    const char *question, *title, *exit;
  } notices[] = {{"TENGO UNA NUEVA OP ... Que Hago?", "Nueva OP", "Cerrar"},
                 {"ERROR AL VINCULAR OP con el Paciente", "Error al Vincular OP", "Salir"},
                 {"El PACIENTE CAMBIA DE MODALIDAD DE DIALIZADO", "Cambio de Modalidad", "Salir"},
                 {"AL CAMBIAR DE MODALIDAD DE DIALIZADO, COMO SÉ SI DEBO FACTURAR CON LAS 2 OPS.",
                  "Facturar con una OP o las Dos", "Salir"},
                 {"DEBO FACTURAR AL PACIENTE DURANTE EL MISMO PERIODO CON DOS OP COMO CRONICO",
                  "Común a Vulnerable", "Salir"}};
  user.open(DUDASYPROBLEMASPAMI);
  for (const auto& [question, title, exit] : notices) {
    EXPECT_EQ(user.press(question).key(KeyCode::LeftClick).title(), title);
    EXPECT_EQ(user.press(exit).title(), "Dudas y Problemas PAMI");
  }
  EXPECT_TRUE(user.press("Salir").finished());
  EXPECT_EQ(GlobalResponse, RESP_CANCELADO);
}

}  // namespace
}  // namespace dialisis
