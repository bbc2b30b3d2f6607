/*
 * Opens DUDASYPROBLEMASPAMI once and goes from each question to its notice and back, checking the
 * notice's title, its first outline entry and the button that leaves it. The menu stays open
 * across the whole loop, so each round relies on the one before having returned to it.
 */
#include "orders_billing/pami_help.h"

#include "tests/support/station.h"

namespace dialisis {
namespace {

using testing::Contains;
using testing::Not;

using PamiHelp = Station;

TEST_F(PamiHelp, EachQuestionOpensItsNoticeAndComesBack) {
  const struct {
    const char *question, *title, *heading, *exit;
  } notices[] = {
      {"TENGO UNA NUEVA OP ... Que Hago?", "Nueva OP",
       "Label NUEVA OP... Pasos a seguir... [large bold]", "Cerrar"},
      {"ERROR AL VINCULAR OP con el Paciente", "Error al Vincular OP",
       "Label Al intentar vincular la OP el sistema no ACEPTA la vinculación, PASOS A SEGUIR: "
       "[large bold]",
       "Salir"},
      {"El PACIENTE CAMBIA DE MODALIDAD DE DIALIZADO", "Cambio de Modalidad",
       "Label EL PACIENTE CAMBIA DE MODALIDAD, Pasos a seguir: [large bold]", "Salir"},
      {"AL CAMBIAR DE MODALIDAD DE DIALIZADO, COMO SÉ SI DEBO FACTURAR CON LAS 2 OPS.",
       "Facturar con una OP o las Dos",
       "Label EL PACIENTE CAMBIA DE MODALIDAD... LO FACTURO TODO EL MES BAJO LA NUEVA MODALIDAD O "
       "NO? [large]",
       "Salir"},
      {"DEBO FACTURAR AL PACIENTE DURANTE EL MISMO PERIODO CON DOS OP COMO CRONICO",
       "Común a Vulnerable",
       "Label DEBO FACTURAR AL PACIENTE CON 2 OPS. DURANTE EL MISMO PERIODO POR CAMBIO DE "
       "VULNERABILIDAD",
       "Salir"}};
  user.open(DUDASYPROBLEMASPAMI);
  EXPECT_THAT(user.outline(), Not(Contains("Rule")));
  // The exit caption is part of the table because the first notice closes with "Cerrar" and the
  // others with "Salir".
  for (const auto& [question, title, heading, exit] : notices) {
    EXPECT_EQ(user.press(question).key(KeyCode::LeftClick).title(), title);
    EXPECT_EQ(user.outline().front(), heading);
    EXPECT_EQ(user.press(exit).title(), "Dudas y Problemas PAMI");
  }
  EXPECT_TRUE(user.press("Salir").finished());
  // Checked after the menu itself has closed, so visiting the notices must not leave it any
  // response but a cancelled one.
  EXPECT_EQ(GlobalResponse, RESP_CANCELADO);
}

}  // namespace
}  // namespace dialisis
