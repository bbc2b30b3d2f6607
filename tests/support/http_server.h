#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>

namespace dialisis {

// A web server on this machine's loopback address, for as long as it lives. A path that it has not
// been told about answers 404. Paths begin with "/".
class HttpServer {
 public:
  HttpServer();
  HttpServer(const HttpServer&) = delete;
  ~HttpServer();

  // "http://127.0.0.1:port" and then `path`.
  std::string url(std::string_view path = {}) const;

  void serve(const std::string& path, std::string_view bytes);
  // Announces all the bytes, sends half of them and hangs up.
  void serveCutShort(const std::string& path, std::string_view bytes);
  // Zeros, without announcing how many, until the client hangs up: a hostile server.
  void serveZerosWithoutEnd(const std::string& path);
  void redirect(const std::string& path, const std::string& location);
  void refuse(const std::string& path, int status);

  // The next request for `path` waits for its answer until release(), or until `patience` runs
  // out, while other requests are answered as usual: its client is surely still downloading while
  // another one gets the whole file.
  void holdNext(const std::string& path, std::chrono::seconds patience = std::chrono::seconds(60));
  // Whether that request has arrived within `patience`.
  bool waitUntilHeld(std::chrono::seconds patience = std::chrono::seconds(60));
  void release();

 private:
  void setResponse(const std::string& path, std::string response);
  // It closes the connection, unless the request is the one to hold.
  void take(int connection);
  void send(int connection, const std::string& path);
  void releaseLocked();
  // Answers the held request when its time is up; else how long until then, or -1 for ever.
  int releaseIfDue();

  int listener_;
  int port_;
  std::mutex mutex_;
  std::map<std::string, std::string> responses_;
  std::set<std::string> endless_;
  std::condition_variable held_;
  std::string pathToHold_;
  std::chrono::seconds patience_{};
  int heldConnection_ = -1;
  std::chrono::steady_clock::time_point heldUntil_;
  std::thread thread_;
};

}  // namespace dialisis
