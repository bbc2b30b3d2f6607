/*
 * Drives the list PAMIOPSAUT and the form UPOPSPAMI as a user would, and looks through a second
 * station at what was stored. Corrections made in the form must show in the list's current row as
 * well as in the table.
 */
#include "tests/orders_billing/orders_fixture.h"

namespace dialisis {
namespace {

using ServiceOrders = OrdersStation;

TEST_F(ServiceOrders, ListsAndCountsThoseOfTheCentreByName) {
  user.open(PAMIOPSAUT);
  EXPECT_THAT(
      user.rows(),
      ElementsAre(
          HasSubstr("ÁLVAREZ"),
          "990000000012|150123456789012|PEÑA, JOSÉ|09/02/2024|270101|270102|4321|UP4321|105"));
  // Order 56 belongs to account 7, so only two of the fixture's three are counted.
  EXPECT_EQ(user.sees("Total Registros:"), "2");
  EXPECT_THAT(user.keys("pe").currentRow(), HasSubstr("PEÑA"));

  // Neither key may open a form: "Salir" has to reach the list itself and finish it.
  user.key(KeyCode::Insert).key(KeyCode::Delete).press("Salir");
  EXPECT_TRUE(user.finished());
  EXPECT_EQ(GlobalResponse, RESP_CANCELADO);
}

TEST_F(ServiceOrders, DoubleClickCorrectsTheTwoNumbers) {
  user.open(PAMIOPSAUT).clickRow("ÁLVAREZ", KeyCode::DoubleClick);
  user.type("OP:", "35").type("Nro Afiliado:", "7009").press("Aceptar");
  EXPECT_THAT(user.currentRow(), HasSubstr("35|7009|ÁLVAREZ"));
  // CODIGO is read too, to show that saving the two numbers leaves its fraction as it was.
  EXPECT_EQ(otherStation.value("SELECT NROAFILIADO, CODIGO FROM PAMIOPS WHERE OP = 35"),
            "7009|270.5");

  user.clickRow("PEÑA", KeyCode::RightClick).chooseFromPopup("Change");
  EXPECT_EQ(user.sees("OP:"), "990000000012");
  // The form can only correct: the toolbar offers to save and move, never to save and add.
  EXPECT_FALSE(currentScene()->toolbar[BARRA_AGREGAR].enabled);
  user.type("OP:", "36").command(BARRA_ANTERIOR);
  // By name, the order before PEÑA is ÁLVAREZ, which the first correction renumbered from 34 to
  // 35.
  EXPECT_EQ(user.sees("OP:"), "35");
}

TEST_F(ServiceOrders, FormNeitherAddsNorDeletes) {
  for (const int32_t request : {REQ_AGREGAR, REQ_BORRAR}) {
    GlobalRequest = request;
    user.open(UPOPSPAMI).dismiss("Requerimiento inválido");
    EXPECT_TRUE(user.finished());
    EXPECT_EQ(GlobalResponse, RESP_CANCELADO);
  }
}

TEST_F(ServiceOrders, ListOpensEvenWithoutItsExportFolder) {
  // A plain file of that name keeps the folder from being created.
  writeBytes("REPOP", "a file in the folder's place");
  user.open(PAMIOPSAUT).dismiss("Error al crear carpeta REPORTE OP PACIENTES ...");
  EXPECT_EQ(user.sees("Total Registros:"), "2");
}

}  // namespace
}  // namespace dialisis
