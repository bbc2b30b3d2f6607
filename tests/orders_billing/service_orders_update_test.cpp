#include "orders_billing/service_orders_update.h"

#include <filesystem>
#include <thread>

#include "platform/dictionary/service_orders.h"
#include "platform/system/disk.h"
#include "platform/system/download.h"
#include "tests/orders_billing/orders_fixture.h"
#include "tests/support/http_server.h"
#include "tests/support/programs.h"

namespace dialisis {
namespace {

constexpr char kPublished[] = "/pamops/PamOps.tps";

// The server's file has the fixture's orders; the centre has since corrected one to number 35.
class OrdersUpdate : public OrdersStation {
 protected:
  OrdersUpdate() {
    otherStation.run("UPDATE PAMIOPS SET OP = 35 WHERE OP = 34");
    setServer(server.url());
  }

  static void setServer(const std::string& url) {
    writeBytes("dialisis.ini", "[Actualizaciones]\nServidor=" + url);
  }

  void expectUpdateFails(const std::string& why) {
    user.open(PAMIOPSAUT).press("Actualizar Ops");
    // Not even while the user reads why: what a hostile server sent may be large.
    EXPECT_THAT(leftovers(), IsEmpty()) << why;
    user.dismiss(why);
    EXPECT_THAT(user.rows(), ElementsAre(HasSubstr("35|7001"), HasSubstr("PEÑA"))) << why;
    EXPECT_THAT(leftovers(), IsEmpty()) << why;
    user.press("Salir");
  }

  // What runs have left beside the list's own files and the marks of files in use.
  static std::vector<std::string> leftovers() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
      const std::string name = entry.path().filename();
      const bool own = name == "PamOps.tps" || name == "PamOps.txt" || name == ".en-uso";
      if (!own && (name.starts_with('.') || name.starts_with("PamOps."))) names.push_back(name);
    }
    return names;
  }

  const std::string published = readBytes("PamOps.tps");
  HttpServer server;
};

TEST_F(OrdersUpdate, ReplacesTheOrdersAndRestartsTheListOnItsOwn) {
  server.serve(kPublished, published);
  int32_t firstResponse = 0;
  user.open([&] {
    PAMIOPSAUT();
    firstResponse = GlobalResponse;
  });
  user.press("Actualizar Ops").dismiss("El archivo fue actualizado ... ");
  EXPECT_EQ(firstResponse, RESP_CANCELADO) << "the first call has returned";
  EXPECT_THAT(user.rows(), ElementsAre(HasSubstr("34|7001"), HasSubstr("PEÑA")));
  EXPECT_THAT(leftovers(), IsEmpty());

  user.press("Salir").open(PAMIOPSAUT);
  EXPECT_EQ(user.message(), "");
}

// The other station's download is still on its way while this station's replaces the orders. The
// two replacements come one after the other, since a list that has opened the new file keeps any
// other station from replacing it.
TEST_F(OrdersUpdate, TwoStationsUpdatingAtOnceBothReplaceTheOrders) {
  server.serve(kPublished, published);
  server.holdNext(kPublished);
  std::string theirs;
  // Joined on the way out even when the test gives up, once the held answer has gone.
  std::jthread secondStation([&] {
    theirs = outputOf({builtFile("bin/orders-station"), folder.path(), "105"});
  });
  ASSERT_TRUE(server.waitUntilHeld()) << "the other station is not downloading";

  user.open(PAMIOPSAUT).press("Actualizar Ops").dismiss("El archivo fue actualizado ... ");
  EXPECT_THAT(user.rows(), ElementsAre(HasSubstr("34|7001"), HasSubstr("PEÑA")));
  user.press("Salir");
  otherStation.run("UPDATE PAMIOPS SET OP = 35 WHERE OP = 34");
  server.release();
  secondStation.join();
  EXPECT_THAT(theirs, HasSubstr("El archivo fue actualizado ... "));
  user.open(PAMIOPSAUT);
  EXPECT_THAT(user.rows(), ElementsAre(HasSubstr("34|7001"), HasSubstr("PEÑA")));
  EXPECT_THAT(leftovers(), IsEmpty());
  user.press("Salir");
}

TEST_F(OrdersUpdate, FailedDownloadSaysWhyAndKeepsTheOrders) {
  expectUpdateFails("El servidor no tiene el archivo");
  server.serveCutShort(kPublished, published);
  expectUpdateFails("La descarga quedó incompleta");
  setServer(HttpServer().url());
  expectUpdateFails("No se pudo conectar con el servidor");
  setServer("");
  expectUpdateFails("Falta indicar Servidor");
}

TEST_F(OrdersUpdate, WhatIsNoOrdersFileIsRefused) {
  otherStation.run("INSERT INTO Centros (Codigo) VALUES (105)");
  for (const std::string& bytes :
       {std::string("<html>En mantenimiento</html>"), std::string(),
        published.substr(0, published.size() / 2), readBytes("Centros.db")}) {
    server.serve(kPublished, bytes);
    expectUpdateFails("Lo descargado no es un archivo de órdenes de prestación");
  }
}

TEST_F(OrdersUpdate, FieldsBeyondTheModulesAreTakenButAValueThatDoesNotFitIsNot) {
  const std::string corrected = readBytes("PamOps.tps");
  writeBytes("PamOps.tps", published);
  otherStation.run("ALTER TABLE PAMIOPS ADD COLUMN PLANILLA TEXT NOT NULL DEFAULT 'A-7'");
  const std::string wider = readBytes("PamOps.tps");
  otherStation.run("UPDATE PAMIOPS SET CUENTA = 105.5 WHERE OP = 34");
  server.serve(kPublished, readBytes("PamOps.tps"));
  writeBytes("PamOps.tps", corrected);
  expectUpdateFails(
      "Lo descargado no es un archivo de órdenes de prestación|Registro 2, campo CUENTA: no es un "
      "número entero");

  server.serve(kPublished, wider);
  user.open(PAMIOPSAUT).press("Actualizar Ops").dismiss("El archivo fue actualizado ... ");
  EXPECT_THAT(user.rows(), ElementsAre(HasSubstr("34|7001"), HasSubstr("PEÑA")));
}

// As the server may publish it: in write-ahead mode, which reading must leave nothing beside.
TEST_F(OrdersUpdate, AFileInWriteAheadModeLeavesNothingAndAnOrderBeyondTheFieldIsRefused) {
  writeBytes("publicado", published);
  otherStation.runIn("publicado", "PRAGMA journal_mode = WAL");
  const std::string inLogMode = readBytes("publicado");
  otherStation.runIn("publicado", "UPDATE PAMIOPS SET OP = 9007199254740993 WHERE OP = 34");
  server.serve(kPublished, readBytes("publicado"));
  expectUpdateFails(
      "Lo descargado no es un archivo de órdenes de prestación|Registro 2, campo OP: el número "
      "9007199254740993 no cabe");

  server.serve(kPublished, inLogMode);
  user.open(PAMIOPSAUT).press("Actualizar Ops").dismiss("El archivo fue actualizado ... ");
  EXPECT_THAT(user.rows(), ElementsAre(HasSubstr("34|7001"), HasSubstr("PEÑA")));
  EXPECT_THAT(leftovers(), IsEmpty());
}

TEST_F(OrdersUpdate, FileInUseIsNeitherReplacedNorRemoved) {
  server.serve(kPublished, published);
  InUse anotherStation;
  ASSERT_EQ(anotherStation.acquire("PamOps.tps", InUse::Shared), Code::Ok);
  expectUpdateFails("Error al Remover archivo anterior");
  user.open(ELIMINAPAMOPS).dismiss("Error al Remover archivo anterior");
  EXPECT_TRUE(fileExists("PamOps.tps"));

  anotherStation.release();
  user.open(ELIMINAPAMOPS);
  EXPECT_FALSE(fileExists("PamOps.tps"));
}

}  // namespace
}  // namespace dialisis
