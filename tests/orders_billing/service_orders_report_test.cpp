/*
 * Runs the orders report from the question about previewing to the printed page and the exported
 * text, started either from the list's button or directly through IMPRIMEOPS. An older export is
 * in place before each test, so its content shows whether a run wrote the file anew or left it
 * alone. The page and the text show the same orders differently: the page rounds the codes and
 * blanks a zero, while the text keeps the exact values in Windows-1252.
 */
#include "platform/system/disk.h"
#include "tests/orders_billing/orders_fixture.h"

namespace dialisis {
namespace {

constexpr char kText[] = "REPOP/PacOP.txt";
constexpr char kQuestion[] = "Desea pre-Visualizar el reporte ?";
constexpr char kTextNotMade[] = "Error al generar archivo TXT de exportación a Excel ...";

std::string headingFor(const std::string& centre) {
  return "REPORTE DE O.P PACIENTES PAMI (27) Y PNC (2728)\r\n\r\nCentro: " + centre +
         "\r\n\r\nNRO. AFILIADO;APELLIDO Y NOMBRE; NRO. O.P ;CODIGO AUTORIZACION\r\n";
}

class OrdersReport : public OrdersStation {
 protected:
  OrdersReport() {
    EXPECT_EQ(makeFolder("REPOP"), Code::Ok);
    writeBytes(kText, "older");
  }

  // The two notices come in this order after a successful export, so a test that calls this also
  // proves that the export was announced.
  void readGuidance() {
    user.dismiss("PacOP.txt para ser exportado a EXCEL en la siguiente dirección: " +
                 resolvePath("REPOP"));
    user.answer("|5. Busque el archivo de Nombre: PacOP.txt|", "Cerrar");
  }
};

TEST_F(OrdersReport, PrintsAndExportsTheOrdersOfTheCentre) {
  otherStation.run("INSERT INTO Centros (Codigo, Nombre) VALUES (105, 'Diálisis Sur')");
  // A work file left behind must neither stop the run nor reach the export: the exact comparison
  // below has no room for its line.
  writeBytes("Anexo1.txt", "left by another process\r\n");
  user.open(PAMIOPSAUT).press("IMPRIMIR").answer(kQuestion, "Yes");
  // Order 34 has the codes 270.5 and 0: the page shows 271 and nothing after the slash, where the
  // text below keeps 270.5 and 0.
  EXPECT_THAT(user.previewedPages(),
              ElementsAre(HasSubstr("7001 ÁLVAREZ, ANA 34 271 /\n"
                                    "150123456789012 PEÑA, JOSÉ 990000000012 270101 / 270102\n"
                                    "Fecha Impresión: 15/03/2024")));
  user.closePreview();
  readGuidance();
  // Names are padded with blanks to one width. The literal is split after \xD1 because the A that
  // follows is a hexadecimal digit and would be taken into the escape.
  EXPECT_EQ(readBytes(kText),
            headingFor("105 - Di\xE1lisis Sur") +
                "7001;\xC1LVAREZ, ANA                                      ;34;270.5;0\r\n"
                "150123456789012;PE\xD1"
                "A, JOS\xC9                                        "
                ";990000000012;270101;270102\r\n");
}

TEST_F(OrdersReport, RulesOnlyUnderItsTwoHeadingRowsAndLinesUpTheCodes) {
  user.open(PAMIOPSAUT).press("IMPRIMIR").answer(kQuestion, "Yes");
  const Page page = user.previewed().pages.at(0);
  // Matches the text exactly; with the default empty text it finds marks that carry none, such as
  // rules.
  const auto marks = [&](Mark::Kind kind, const std::string& text = "") {
    std::vector<Rect> places;
    for (const Mark& mark : page) {
      if (mark.kind == kind && mark.text == text) places.push_back(mark.place);
    }
    return places;
  };
  // Both bounds are exclusive, so a rule exactly at the height of a text counts for neither side.
  const auto rulesBetween = [&](double top, double bottom) {
    return std::ranges::count_if(marks(Mark::Kind::Rule),
                                 [&](const Rect& rule) { return rule.y > top && rule.y < bottom; });
  };
  const double columns = marks(Mark::Kind::Text, "PACIENTE").at(0).y;
  const double patient = marks(Mark::Kind::Text, "Nro. Afiliado / Apellido y Nombre").at(0).y;
  const double firstOrder = marks(Mark::Kind::Text, "7001").at(0).y;
  EXPECT_EQ(rulesBetween(0, columns), 0);
  EXPECT_EQ(rulesBetween(columns, patient), 1);
  EXPECT_EQ(rulesBetween(patient, firstOrder), 1);
  // Nor above the footer's date.
  EXPECT_EQ(rulesBetween(firstOrder, 1000), 0);

  // The second code of the first order is 0, and leaves its room blank.
  const std::vector<Rect> slashes = marks(Mark::Kind::Text, "/");
  // Asserted rather than expected, since the next line indexes both entries.
  ASSERT_EQ(slashes.size(), 2u);
  EXPECT_DOUBLE_EQ(slashes[0].x, slashes[1].x);
  // The numbers have three and six digits, so only their right edges can agree.
  EXPECT_DOUBLE_EQ(marks(Mark::Kind::Text, "271").at(0).right(),
                   marks(Mark::Kind::Text, "270101").at(0).right());
}

TEST_F(OrdersReport, UnknownCentreWithoutOrdersExportsTheHeadingAlone) {
  GLO.Cuenta = 9;
  user.open(IMPRIMEOPS).answer(kQuestion, "Yes").dismiss("Nothing");
  readGuidance();
  // With no name found for centre 9, the heading stops at the dash, without a blank after it. The
  // older text is still replaced.
  EXPECT_EQ(readBytes(kText), headingFor("9 -"));
}

TEST_F(OrdersReport, OlderTextIsNeverAnnouncedAsNew) {
  user.open(IMPRIMEOPS).answer(kQuestion, "Cancel");

  InUse holder;
  // While the work file is held it cannot be emptied, so the run ends before it asks about the
  // preview.
  ASSERT_EQ(holder.acquire("Anexo1.txt", InUse::Shared), Code::Ok);
  writeBytes("Anexo1.txt", "another station's");
  user.open(IMPRIMEOPS).dismiss("Error al eliminar temporal de procesos Excel ...");

  // The same holder now takes the export instead, and the next run gets as far as the question.
  // The last check covers all three runs: cancelled, stopped early and unable to write.
  ASSERT_EQ(holder.acquire(kText, InUse::Shared), Code::Ok);
  user.open(IMPRIMEOPS).answer(kQuestion, "No").dismiss(kTextNotMade);
  EXPECT_TRUE(user.finished());
  EXPECT_EQ(readBytes(kText), "older");
}

TEST_F(OrdersReport, OrdersThatCannotBeReadAreNotExported) {
  user.open(PAMIOPSAUT).press("IMPRIMIR");
  // The table goes while the question is open, so the failure strikes when the report reads the
  // orders, not when the list opens.
  otherStation.run("DROP TABLE PAMIOPS");
  user.answer(kQuestion, "Yes").dismiss("PAMIOPS").dismiss("Nothing").dismiss(kTextNotMade);
  user.dismiss("PAMIOPS");
  EXPECT_EQ(readBytes(kText), "older");
}

}  // namespace
}  // namespace dialisis
