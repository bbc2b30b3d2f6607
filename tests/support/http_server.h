#pragma once

#include <map>
#include <mutex>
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
  void redirect(const std::string& path, const std::string& location);
  void refuse(const std::string& path, int status);

 private:
  void setResponse(const std::string& path, std::string response);
  void answer(int connection);

  int listener_;
  int port_;
  std::mutex mutex_;
  std::map<std::string, std::string> responses_;
  std::thread thread_;
};

}  // namespace dialisis
