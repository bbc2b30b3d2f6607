/*
 * Drives the browse of incentive results as an operator would: it opens the window, types into its
 * filters, presses its buttons and reads back rows, totals and messages. The fixture stores five
 * results before each test, and the expected rows and totals rest on exactly those. The last test
 * needs no stored results, so it runs on the plain station and checks how long each notice stays
 * up.
 */
#include "incentive/notices.h"
#include "incentive/results.h"
#include "platform/system/disk.h"
#include "tests/incentive/fixture.h"

namespace dialisis {
namespace {

class ResultsList : public Incentive {
 protected:
  ResultsList() {
    addResults(1002, "2024-02");
    addResults(1001, "2024-03");
    addResults(1002, "2024-03");
    addResults(2001, "2024-03");
    addResults(3001, "2024-03");
  }
};

TEST_F(ResultsList, ShowsTheWholeCentreUntilItIsFiltered) {
  user.open(BROWSEINC);
  EXPECT_EQ(user.sees("Nombre Cobertura"), "PAMI");
  // Five results are stored but four are listed, because affiliate 3001 is no patient of this
  // centre.
  EXPECT_EQ(user.sees("Total registros:"), "4");
  const ColumnView affiliate = user.list().columns.at(3);
  EXPECT_EQ(affiliate.group, "Paciente");
  EXPECT_EQ(affiliate.groupPlace.value_or(HeadingPlace{}).indent, 45);
  EXPECT_TRUE(folderExists("PAMI") && folderExists("COBVS"));

  // A full date stands for its month: 17/03/2024 selects 03/2024. With PAMI still set, only 1001
  // and 1002 remain of the four rows.
  user.type("Periodo:", "17/03/2024").press("Filtrar");
  EXPECT_THAT(user.rows(), ElementsAre("27|03/2024|10/03/2024|1001|ACUÑA, Ana",
                                       "27|03/2024|10/03/2024|1002|BENÍTEZ, Bruno"));
  EXPECT_EQ(user.sees("Total registros:"), "2");

  user.press("Ver Todos").showTab("Orden: Periodo");
  EXPECT_EQ(user.rows().front(), "27|02/2024|10/02/2024|1002|BENÍTEZ, Bruno");
  EXPECT_EQ(user.sees("Total registros:"), "4");
  EXPECT_EQ(user.sees("Periodo:") + user.sees("Cobertura:"), "");
  EXPECT_FALSE(user.shows("Nombre Cobertura"));
}

TEST_F(ResultsList, TypedEntriesStayUntilARowIsChosen) {
  user.open(BROWSEINC).type("Periodo:", "02/2024").type("Cobertura:", "12");
  EXPECT_EQ(user.sees("Periodo:"), "02/2024");
  EXPECT_EQ(user.sees("Nombre Cobertura"), "OBRA SOCIAL SUR");
  // Typing alone does not filter, so all four rows stay until Filtrar is pressed.
  EXPECT_EQ(user.rows().size(), 4u);

  user.clickRow("FERRO");
  EXPECT_EQ(user.sees("Periodo:"), "");
  EXPECT_EQ(user.sees("Nombre Cobertura"), "PAMI");
}

TEST_F(ResultsList, EachTaskAsksForTheEntryThatItLacks) {
  user.open(BROWSEINC).press("Exportar Confederación").dismiss("Ingrese Periodo a exportar...");
  user.press("Borrado Masivo").dismiss("Indique el periodo ..");
  user.press("Actualizar Laboratorios (Facturación)").answer("TODOS los pacientes", "Continuar");
  EXPECT_EQ(user.dismiss("Ingrese Periodo a actualizar...").focused(), "Periodo:");

  user.press("Ver Todos").press("Filtrar").dismiss("Ingrese Periodo ...");
  user.type("Periodo:", "03/2024").press("Filtrar").dismiss("Ingrese Cobertura...");
  EXPECT_EQ(user.focused(), "Cobertura:");
  user.press("Agregar").dismiss("Especifique Cobertura ...");
  user.press("Exportar Confederación").dismiss("Ingrese Cobertura ...");
  user.press("Borrado Masivo").dismiss("Indique la cobertura ..");
  user.press("Actualizar Laboratorios (Facturación)").answer("TODOS los pacientes", "Continuar");
  user.dismiss("Ingrese Cobertura...");
}

TEST_F(ResultsList, DoesNotOpenForAnUnknownCentre) {
  // The centre must be set before the window opens, since it is looked up on opening.
  GLO.Cuenta = 9;
  user.open(BROWSEINC).dismiss("Error al localizar datos del centro ... ABORTANDO");
  EXPECT_TRUE(user.finished());
  EXPECT_EQ(GlobalResponse, RESP_CANCELADO);
}

TEST_F(Station, IncentiveNoticesCloseWhenTheirTimeIsUp) {
  const struct {
    std::function<void()> notice;
    const char* text;
    int seconds;
  } cases[] = {
      {WINREQUERIMIENTOS, "PARATHORMONA|Semestral", 30},
      {WINREQUERIMIENTOS2, "ANTI VHE|Anual", 30},
      {WINLEER, "MUCHAS GRACIAS", 60},
      {WINRANGOLABPAMI, "PARATHORMONA|100pcg/dl|0 -5000", 60},
      {WINACLARAINCENTIVOS, "270323", 60},
      {[] { WINALERTA(kAntiHIV); }, "AntiHIV es POSITIVO", 10},
      {[] { WINALERTA(5); }, "ATENCIÓN !!", 10},
  };
  for (const auto& [notice, text, seconds] : cases) {
    // The wait is in hundredths of a second: a 30 second notice must still show after 2999 and be
    // gone after one more.
    EXPECT_TRUE(user.open(notice).wait(seconds * 100 - 1).seesText(text)) << text;
    EXPECT_TRUE(user.wait(1).finished()) << text;
  }
}

}  // namespace
}  // namespace dialisis
