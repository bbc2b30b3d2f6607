/*
 * Exercises the window on archived invoices, where a list of headers sits above the lines of the
 * current one. The fixture stores headers and lines through a second station and then opens the
 * window, so each test starts with the full list. Filters narrow the headers, and the lines follow
 * whichever header is current. The remaining tests cover the keyboard order, the calendar and the
 * pick list of insurers.
 */
#include "orders_billing/billing_history.h"

#include "tests/support/station.h"

namespace dialisis {
namespace {

// Index of the lower list, the one with the lines; calls without an index go to the headers.
constexpr int kLines = 1;

class BillingHistory : public Station {
 protected:
  BillingHistory() {
    otherStation.run(
        "INSERT INTO Mutuales (CodigoMutual, NOMBRE) VALUES "
        "(27, 'INSTITUTO NACIONAL DE SERVICIOS SOCIALES'), (43, 'OSDE');"
        "INSERT INTO Complementos (NUMERO, NOMBRE) VALUES "
        "(1, 'Original'), (2, 'Complementaria 1'), (22, 'Z - Todos'), (90, 'Agudos');"
        "INSERT INTO FactCabH (Centro, Codigo, Periodo, Cobertura, Presentacion, TipoComprobante, "
        "NROCOMPROBANTE, TOTALCAPITAS, TOTAL) VALUES "
        "(105, 14, '2024-03-01', 27, 1, 2, '0105-00000014', 2, 1234567.5),"
        "(105, 11, '2024-02-01', 27, 2, 0, '', 0, 0),"
        "(7, 12, '2024-03-01', 27, 1, 0, '', 0, 0),"
        "(105, 13, '2024-03-01', 43, 1, 0, '', 0, 0),"
        "(105, 15, '2024-03-01', 99, 2, 0, '', 0, 0);"
        "INSERT INTO HFacCue (Codigo, CODIGOAFILIADO, NOMBRE, TipoDialisis, SESIONES, IMPORTE) VALUES "
        "(14, 1, 'SOSA', 2, 13, 1000.25), (14, 2, 'ÁVILA', 1, 0, 7),"
        "(13, 3, 'ACOSTA', 2, 12, 5), (13, 4, 'ZAPATA', 2, 12, 5)");
    user.open(HISTORIARFACTURACION);
  }

  // Those of the headers listed.
  std::string codes() const {
    std::string all;
    // The last column of a header row is its code.
    for (const auto& row : user.list().rows) all += (all.empty() ? "" : " ") + row.back();
    return all;
  }
};

TEST_F(BillingHistory, LinesFollowTheCurrentHeader) {
  // Header 12 is left out because it belongs to centre 7. The rest go by insurer, and within
  // insurer 27 the later period comes first.
  EXPECT_EQ(codes(), "14 11 13 15");
  EXPECT_EQ(
      user.currentRow(),
      "03/2024|27|INSTITUTO NACIONAL D|2|B|0105-00000014|0000-00000000|0000-00000000|0000-00000000|1,234,567.50|PO|1|14");
  // Insurer 99 is not in Mutuales, so its name stays blank and the header is still listed.
  EXPECT_THAT(user.rows().back(), HasSubstr("|99||"));
  // Lines go by name, with Á sorted as A, and zero sessions show as blank.
  EXPECT_THAT(user.rows(kLines), ElementsAre("2|ÁVILA|DPCA-TM||7.00", "1|SOSA|HEMO|13|1,000.25"));

  EXPECT_THAT(user.key(KeyCode::Down).rows(kLines), IsEmpty());
  user.clickRow("OSDE").clickRow("ACOSTA", KeyCode::LeftClick, kLines).keys("z");
  EXPECT_THAT(user.currentRow(kLines), HasSubstr("ZAPATA"));
  // Coming back to a header starts again at its first line.
  EXPECT_THAT(user.clickRow("00000014").currentRow(kLines), HasSubstr("ÁVILA"));
}

TEST_F(BillingHistory, FiltersAddUpAndWaitForTheirButton) {
  EXPECT_THAT(user.type("Cobertura:", "27").sees("Nombre Cobertura"), HasSubstr("INSTITUTO"));
  EXPECT_EQ(codes(), "14 11 13 15");
  user.press("FILTRAR");
  EXPECT_EQ(codes(), "14 11");
  user.choose("Presentación:", "Complementaria 1").press("FILTRAR");
  EXPECT_EQ(codes(), "11");
  user.choose("Presentación:", "Agudos").press("FILTRAR");
  // Agudos does not narrow the list: 14 and 11 have presentations 1 and 2, and both come back.
  EXPECT_EQ(codes(), "14 11");
  user.type("Periodo:", "1/2024").press("FILTRAR");
  EXPECT_EQ(codes(), "");
  // With no header listed, the lines must be empty too, not those of the last current header.
  EXPECT_THAT(user.rows(kLines), IsEmpty());

  user.press("VER TODOS");
  EXPECT_EQ(codes(), "14 11 13 15");
  EXPECT_EQ(user.sees("Cobertura:") + user.sees("Periodo:"), "");
  EXPECT_FALSE(user.shows("Nombre Cobertura"));
  EXPECT_EQ(user.sees("Presentación:"), "Z - Todos");
}

// The presentation stands among the filters but is chosen after the transfer.
TEST_F(BillingHistory, TabGoesThroughTheFiltersAndTheLinesBeforeTheTransferAndThePresentation) {
  std::vector<std::string> visited;
  // Eleven steps reach every stop listed below; the header list is not among them.
  for (int i = 0; i < 11; ++i) visited.push_back(user.key(KeyCode::Tab).focused());
  EXPECT_THAT(visited, ElementsAre("FILTRAR", "VER TODOS", "Cobertura:", "Buscar Cobertura",
                                   "Periodo:", "Calendario", "CUERPO DE FACTURACIÓN (HISTÓRICOS)",
                                   "Historiar Hasta Fecha (INCLUSIVE):", "HISTORIAR INFORMACIÓN",
                                   "Presentación:", "Salir"));
  // Each list is named as the heading above it reads.
  EXPECT_EQ(user.list(0).name, "CABEZAL DE FACTURACIÓN (HISTÓRICOS)");
  EXPECT_EQ(user.list(1).name, "CUERPO DE FACTURACIÓN (HISTÓRICOS)");
}

TEST_F(BillingHistory, AnyDayFromTheCalendarSelectsItsMonth) {
  // Periods are stored as the first of the month, so day 20 has to be brought back to 2024-03-01
  // to match.
  user.click("Periodo:", KeyCode::DoubleClick).press("20").press("FILTRAR");
  EXPECT_EQ(codes(), "14 13 15");
}

TEST_F(BillingHistory, PickListAnswersForTheWindowUnlessItIsLeftByItsButton) {
  // No insurer has code 5, so the entry opens the pick list, and a double click there fills in 43.
  user.type("Cobertura:", "5").clickRow("OSDE", KeyCode::DoubleClick);
  EXPECT_EQ(user.sees("Cobertura:"), "43");
  // Leaving the pick list without a choice keeps the 43.
  EXPECT_EQ(user.press("Buscar Cobertura").close().sees("Cobertura:"), "43");
  // The pick list's response stays in GlobalResponse when the window is simply closed, whereas
  // leaving by Salir sets its own.
  user.press("Buscar Cobertura").press("Seleccionar").close();
  EXPECT_EQ(GlobalResponse, RESP_COMPLETADO);

  user.open(HISTORIARFACTURACION).press("Buscar Cobertura").press("Seleccionar").press("Salir");
  EXPECT_EQ(GlobalResponse, RESP_CANCELADO);
}

}  // namespace
}  // namespace dialisis
