#include "platform/system/download.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/system/faults.h"
#include "tests/support/folder.h"
#include "tests/support/http_server.h"

namespace dialisis {
namespace {

class Downloads : public testing::Test {
 protected:
  Downloads() {
    writeBytes("destino", "old");
    server.serve("/entero", contents);
  }

  const std::string contents = std::string(200'000, '\0') + "fin";
  DataFolder folder;
  HttpServer server;
};

TEST_F(Downloads, ReplaceTheTargetWhole) {
  server.redirect("/movido", server.url("/entero"));
  int64_t seen = 0;
  const auto progress = [&](int64_t received, int64_t) { seen = received; };
  ASSERT_EQ(download(server.url("/movido"), "destino", progress), Code::Ok);
  EXPECT_EQ(readBytes("destino"), contents);
  EXPECT_EQ(seen, std::ssize(contents));
}

TEST_F(Downloads, AFailureGivesItsCauseAndLeavesTheOldFile) {
  server.serveCutShort("/cortado", contents);
  server.refuse("/roto", 500);
  server.redirect("/circular", "/circular");
  server.redirect("/local", "file://" + folder.path() + "/destino");
  const std::pair<std::string, const char*> cases[] = {
      {server.url("/falta"), "El servidor no tiene el archivo"},
      {server.url("/cortado"), "La descarga quedó incompleta"},
      {server.url("/roto"), "El servidor no entregó el archivo"},
      {server.url("/circular"), "El servidor redirige demasiadas veces"},
      {server.url("/local"), "La dirección del servidor no es válida"},
      {"file://" + folder.path() + "/destino", "La dirección del servidor no es válida"},
      {server.url("/entero").insert(4, "s"), "No se pudo establecer una conexión segura"},
      {HttpServer().url("/apagado"), "No se pudo conectar con el servidor"},
  };
  for (const auto& [url, cause] : cases) {
    EXPECT_NE(download(url, "destino"), Code::Ok) << url;
    EXPECT_EQ(lastError().message, cause) << url;
  }
  failDiskWrite(2);
  EXPECT_NE(download(server.url("/entero"), "destino"), Code::Ok);
  failDiskWrite(0);
  EXPECT_EQ(readBytes("destino"), "old");
  EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(".")), 1);
}

TEST_F(Downloads, TheServerComesFromTheSettings) {
  std::string url;
  EXPECT_NE(updateServerUrl("/a/b.db", url), Code::Ok);
  const std::pair<std::string, const char*> cases[] = {
      {"servidor.example", "https://servidor.example/a/b.db"},
      {"http://servidor.example:81/base/", "http://servidor.example:81/base/a/b.db"},
  };
  for (const auto& [setting, expected] : cases) {
    writeBytes("dialisis.ini", "[Actualizaciones]\nServidor=" + setting);
    EXPECT_EQ(updateServerUrl("/a/b.db", url), Code::Ok);
    EXPECT_EQ(url, expected);
  }
}

}  // namespace
}  // namespace dialisis
