/*
 * Answers HTTP requests on the loopback from one thread, which polls the listener and takes
 * connections one after another. Tests set the answers from their own thread, and mutex_ guards
 * what both sides touch. One connection at a time can be set aside unanswered; the poll's timeout
 * is then the time it has left, so the same thread also ends the wait. The destructor stops the
 * thread before it answers a connection still held.
 */
#include "tests/support/http_server.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

namespace dialisis {
namespace {

// Extra headers must bring their own line ends, since the blank line that closes the head follows
// directly.
std::string head(int status, size_t size, const std::string& headers = {}) {
  return "HTTP/1.1 " + std::to_string(status) +
         " -\r\nConnection: close\r\nContent-Length: " + std::to_string(size) + "\r\n" + headers +
         "\r\n";
}

// Empty when the client does not ask for a file in plain HTTP.
std::string requestedPath(int connection) {
  constexpr std::string_view kVerb = "GET ";
  std::string request;
  while (request.find("\r\n\r\n") == request.npos) {
    char block[1024];
    const ssize_t count = recv(connection, block, sizeof block, 0);
    // Checked after each block, so that a client speaking TLS is turned away at once and not
    // waited on for a blank line that never comes.
    if (count <= 0 || !request.append(block, count).starts_with(kVerb)) return {};
  }
  request.erase(0, kVerb.size());
  return request.substr(0, request.find(' '));
}

}  // namespace

HttpServer::HttpServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // A proxy named in the environment could not reach this machine's loopback.
  setenv("no_proxy", "127.0.0.1", 1);

  // The port stays zero, which lets the system pick a free one; getsockname then tells which.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(listener_, generic, size) < 0 || listen(listener_, SOMAXCONN) < 0 ||
      getsockname(listener_, generic, &size) < 0) {
    std::abort();
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] {
    for (;;) {
      pollfd waiting{.fd = listener_, .events = POLLIN};
      // A timeout also lands here, and the next round calls releaseIfDue() again, which answers
      // the held request.
      if (poll(&waiting, 1, releaseIfDue()) <= 0) continue;
      const int connection = accept(listener_, nullptr, nullptr);
      if (connection < 0) break;
      take(connection);
    }
  });
}

HttpServer::~HttpServer() {
  // Wakes the thread and makes its accept fail, which ends the loop. The descriptor is closed
  // last, so that its number cannot be reused while the thread still polls it.
  shutdown(listener_, SHUT_RDWR);
  thread_.join();
  release();
  close(listener_);
}

std::string HttpServer::url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_).append(path);
}

void HttpServer::serve(const std::string& path, std::string_view bytes) {
  setResponse(path, head(200, bytes.size()).append(bytes));
}

void HttpServer::serveCutShort(const std::string& path, std::string_view bytes) {
  // Ten bytes are announced as 10 and sent as 5.
  setResponse(path, head(200, bytes.size()).append(bytes.substr(0, bytes.size() / 2)));
}

void HttpServer::serveZerosWithoutEnd(const std::string& path) {
  const std::lock_guard lock(mutex_);
  endless_.insert(path);
}

void HttpServer::redirect(const std::string& path, const std::string& location) {
  setResponse(path, head(302, 0, "Location: " + location + "\r\n"));
}

void HttpServer::refuse(const std::string& path, int status) { setResponse(path, head(status, 0)); }

void HttpServer::setResponse(const std::string& path, std::string response) {
  const std::lock_guard lock(mutex_);
  // send() looks at endless_ first, so a path left there would go on sending zeros.
  endless_.erase(path);
  responses_[path] = std::move(response);
}

void HttpServer::holdNext(const std::string& path, std::chrono::seconds patience) {
  const std::lock_guard lock(mutex_);
  pathToHold_ = path;
  // Counts from the arrival of the request, not from this call.
  patience_ = patience;
}

bool HttpServer::waitUntilHeld(std::chrono::seconds patience) {
  std::unique_lock lock(mutex_);
  return held_.wait_for(lock, patience, [this] { return heldConnection_ >= 0; });
}

void HttpServer::release() {
  const std::lock_guard lock(mutex_);
  releaseLocked();
}

// The caller must hold mutex_. The answer goes out before the path is cleared, because it is
// looked up by that path; clearing it makes the hold good for one request.
void HttpServer::releaseLocked() {
  if (heldConnection_ < 0) return;
  send(heldConnection_, pathToHold_);
  close(std::exchange(heldConnection_, -1));
  pathToHold_.clear();
}

int HttpServer::releaseIfDue() {
  const std::lock_guard lock(mutex_);
  if (heldConnection_ < 0) return -1;
  const auto left = heldUntil_ - std::chrono::steady_clock::now();
  if (left <= left.zero()) releaseLocked();
  // Rounded up: with 0.4 ms left, a timeout of 0 would make the loop spin.
  return left <= left.zero() ? -1 : std::chrono::ceil<std::chrono::milliseconds>(left).count();
}

void HttpServer::take(int connection) {
  // Read before locking, so that a slow client does not block a test that is setting answers.
  const std::string path = requestedPath(connection);
  const std::lock_guard lock(mutex_);
  if (!pathToHold_.empty() && path == pathToHold_ && heldConnection_ < 0) {
    // The connection stays open and the thread goes on to others. Its answer is looked up on
    // release, so one set in the meantime is the one sent.
    heldConnection_ = connection;
    heldUntil_ = std::chrono::steady_clock::now() + patience_;
    held_.notify_all();
    return;
  }
  send(connection, path);
  close(connection);
}

// Runs with mutex_ held, so other calls wait until the sending ends.
void HttpServer::send(int connection, const std::string& path) {
  if (endless_.contains(path)) {
    // Without a Content-Length the client cannot know the end until the connection closes.
    const std::string head = "HTTP/1.1 200 -\r\nConnection: close\r\n\r\n", zeros(1 << 16, '\0');
    ::send(connection, head.data(), head.size(), MSG_NOSIGNAL);
    // A gigabyte, should the client never stop.
    for (int blocks = 0; blocks < 1 << 14; ++blocks) {
      // A client that hangs up makes this fail; without MSG_NOSIGNAL it would raise a signal that
      // kills the test program.
      if (::send(connection, zeros.data(), zeros.size(), MSG_NOSIGNAL) < 0) break;
    }
    return;
  }
  const std::string response = responses_.contains(path) ? responses_[path] : head(404, 0);
  ::send(connection, response.data(), response.size(), MSG_NOSIGNAL);
}

}  // namespace dialisis
