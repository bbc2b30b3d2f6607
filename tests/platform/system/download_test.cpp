/*
 * Tests downloads against small servers on this machine: a plain HTTP one in the fixture and a TLS
 * one run by openssl. The target starts with old content, and after each failure the tests check
 * the message and that the earlier file is still there. Counting the entries of the folder shows
 * whether a side file was left. The last test covers how the address is put together from the
 * settings.
 */
#include "platform/system/download.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "platform/system/faults.h"
#include "tests/support/folder.h"
#include "tests/support/http_server.h"

namespace dialisis {
namespace {

extern "C" char** environ;

pid_t spawn(std::vector<std::string> arguments) {
  std::vector<char*> list;
  for (std::string& argument : arguments) list.push_back(argument.data());
  // The list of arguments must end in a null pointer. The strings behind the others belong to the
  // parameter, taken by value, and live until the call returns.
  list.push_back(nullptr);
  // Quietly: the tool tells of its progress.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int error = posix_spawnp(&child, list.front(), &quiet, nullptr, list.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  // posix_spawnp returns the error number itself, zero for success. Callers take -1 as a failure
  // to start.
  return error == 0 ? child : -1;
}

int freePort() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  // With port 0 the system chooses a free one at bind, and getsockname then tells which. Closing
  // the probe leaves it for the server to be started.
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  bind(probe, reinterpret_cast<sockaddr*>(&address), size);
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
  close(probe);
  return ntohs(address.sin_port);
}

bool accepts(int port) {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{
      .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  // Connecting is enough to know that the server listens. Nothing is sent.
  const bool connected = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(probe);
  return connected;
}

// One mebibyte, 1,048,576 bytes, well above the 200,003 of the ordinary content.
constexpr int64_t kLargest = 1 << 20;

class Downloads : public testing::Test {
 protected:
  Downloads() {
    writeBytes("destino", "old");
    server.serve("/entero", contents);
  }

  // The zeros would cut the content short if it were handled as a C string, and "fin" shows that
  // the end arrived.
  const std::string contents = std::string(200'000, '\0') + "fin";
  DataFolder folder;
  HttpServer server;
};

TEST_F(Downloads, ReplaceTheTargetWhole) {
  server.redirect("/movido", server.url("/entero"));
  int64_t seen = 0;
  // Keeps the last report, which must equal the full size.
  const auto progress = [&](int64_t received, int64_t) { seen = received; };
  ASSERT_EQ(download(server.url("/movido"), "destino", kLargest, progress), Code::Ok);
  EXPECT_EQ(readBytes("destino"), contents);
  EXPECT_EQ(seen, std::ssize(contents));
}

TEST_F(Downloads, AFailureGivesItsCauseAndLeavesTheOldFile) {
  server.serveCutShort("/cortado", contents);
  server.refuse("/roto", 500);
  server.redirect("/circular", "/circular");
  server.redirect("/local", "file://" + folder.path() + "/destino");
  // The fourth letter is followed by an "s" to ask the plain server for a secure connection, which
  // it cannot give. The last server is a temporary that is destroyed once this list is built, so
  // nothing listens at its address when the loop runs. A file address is refused both when given
  // directly and when a server redirects to it.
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
    EXPECT_NE(download(url, "destino", kLargest), Code::Ok) << url;
    EXPECT_EQ(lastError().message, cause) << url;
  }
  // The second write to disk fails, once the download is under way. The error must be that of the
  // disk and not one of the server.
  failDiskWrite(2);
  EXPECT_NE(download(server.url("/entero"), "destino", kLargest), Code::Ok);
  EXPECT_EQ(lastError().describe(), "No queda espacio en el disco (28)");
  failDiskWrite(0);
  EXPECT_EQ(readBytes("destino"), "old");
  // Only the target is in the folder: none of the failures left its partial file.
  EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(".")), 1);
}

// The server may send what no file of the kind ever holds, announced or not: it must not fill the
// shared folder, nor be taken for a failure of this station's disk.
TEST_F(Downloads, WhatPassesTheSizeOfItsKindIsStopped) {
  server.serve("/justo", std::string(kLargest, 'x'));
  server.serve("/grande", std::string(kLargest + 1, 'x'));
  server.serveZerosWithoutEnd("/infinito");
  // A file of exactly the limit is still accepted. One byte more is not.
  ASSERT_EQ(download(server.url("/justo"), "destino", kLargest), Code::Ok);
  EXPECT_EQ(fileSize("destino"), kLargest);
  for (const char* path : {"/grande", "/infinito"}) {
    EXPECT_NE(download(server.url(path), "destino", kLargest), Code::Ok) << path;
    EXPECT_EQ(lastError().message,
              "El archivo del servidor es más grande que cualquiera de su clase")
        << path;
    // The file from "/justo" is still in place.
    EXPECT_EQ(fileSize("destino"), kLargest) << path;
    // Here the caller provides the side file and can look at it after the failure: what was
    // written stays within the limit.
    SideFile into;
    ASSERT_EQ(into.make("destino"), Code::Ok);
    EXPECT_NE(download(server.url(path), into, kLargest), Code::Ok) << path;
    EXPECT_LE(fileSize(into.path()), kLargest) << path;
  }
  EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(".")), 1);
}

// A secure server whose certificate nobody vouches for, made and run by the system's TLS tool.
TEST_F(Downloads, AServerWithAnUntrustedCertificateGetsNothing) {
  int status = 0;
  const pid_t maker =
      spawn({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
             "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", "clave.pem",
             "-out", "certificado.pem"});
  ASSERT_GT(maker, 0);
  ASSERT_EQ(waitpid(maker, &status, 0), maker);
  ASSERT_EQ(status, 0);
  const int port = freePort();
  // Hides the server of the fixture, which this test does not use.
  const pid_t server =
      spawn({"openssl", "s_server", "-quiet", "-www", "-accept", std::to_string(port), "-cert",
             "certificado.pem", "-key", "clave.pem"});
  ASSERT_GT(server, 0);
  // Waits for the server to listen, up to 100 pauses of 50 ms, about five seconds.
  for (int tries = 0; tries < 100 && !accepts(port); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(accepts(port)) << "the secure server did not start";
  EXPECT_NE(download("https://127.0.0.1:" + std::to_string(port) + "/", "destino", kLargest),
            Code::Ok);
  EXPECT_EQ(lastError().message, "El certificado del servidor no es de confianza");
  EXPECT_EQ(readBytes("destino"), "old");
  // Stops the server and collects its status, so that no process outlasts the test.
  kill(server, SIGTERM);
  waitpid(server, &status, 0);
}

TEST_F(Downloads, TheServerComesFromTheSettings) {
  std::string url;
  // No address has been set yet, and that is an error.
  EXPECT_NE(updateServerUrl("/a/b.db", url), Code::Ok);
  // A bare name gets https. An address with its own scheme, port and folder keeps them, and the
  // slash at its end is not doubled.
  const std::pair<std::string, const char*> cases[] = {
      {"servidor.example", "https://servidor.example/a/b.db"},
      {"http://servidor.example:81/base/", "http://servidor.example:81/base/a/b.db"},
  };
  for (const auto& [setting, expected] : cases) {
    // Written anew in each round, so the setting must be read again at each call.
    writeBytes("dialisis.ini", "[Actualizaciones]\nServidor=" + setting);
    EXPECT_EQ(updateServerUrl("/a/b.db", url), Code::Ok);
    EXPECT_EQ(url, expected);
  }
}

}  // namespace
}  // namespace dialisis
