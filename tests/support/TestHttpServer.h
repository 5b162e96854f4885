#pragma once
// A small HTTP server on 127.0.0.1 for download tests. It runs on a thread of its own (the game's
// thread takes no events while a download runs), answers one connection at a time, and can fail
// on purpose: an error status, a connection dropped in the middle of the body, a connection closed
// before any answer, no answer at all until it stops, a late answer, or a body paced out a piece at
// a time. The body carries its length, comes in chunks, or ends only where the connection closes;
// or the whole reply is sent as written, for replies no well-behaved server makes.
// It speaks plain HTTP/1.1, or HTTPS with the test authority's certificate (TestTls), where it can
// also offer HTTP/2: every HTTP/2 stream then gets the one answer set for it, since the server does
// not decode the client's head.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/TestConnection.h"
#include "support/TestH2.h"
#include "support/TestTls.h"

namespace zub::test {

class TestHttpServer {
 public:
  enum class Mode { Normal, DropMidBody, CloseAtOnce, Stall, Paced };
  // How the reply marks the end of its body: Content-Length, chunked transfer coding (a body
  // dropped midway lacks its last chunk), or nothing but the closing connection.
  enum class Framing { Length, Chunked, Close };
  struct Route {
    int status = 200;
    std::string body;
    Mode mode = Mode::Normal;
    std::string location;  // sent as Location (for redirects)
    // Paced: the body goes out pieceBytes at a time, each after a gap of gapMs, once its first
    // burstBytes have gone out at once.
    std::size_t pieceBytes = 1;
    int gapMs = 100;
    std::size_t burstBytes = 0;
    // The body is sent this many times over: a large body the server need not hold.
    std::size_t repeats = 1;
    Framing framing = Framing::Length;
    // The body packed by zlib: a client that accepts "deflate", or names no coding, gets this
    // instead, marked so.
    std::string deflated{};
    // When given, the whole reply as it goes on the wire, head and body, in place of the ones made
    // from the fields above; Paced paces it like a body.
    std::string raw{};
    // Sent after `raw`, `repeats` times over at full speed (a reply without end, say); the
    // connection then stays open, silent, until the client leaves or the server stops.
    std::string rawTail{};
    // How long the server waits before it replies.
    int delayMs = 0;
    // More fields for the head, after the others (lower-case names for HTTP/2).
    std::vector<std::pair<std::string, std::string>> fields{};
    // HTTP/2: the stream ends with RST_STREAM (NO_ERROR) after the body instead of END_STREAM.
    // (DropMidBody resets it after half the body. `deflated` is never sent: the server cannot read
    // whether the client accepts it.)
    bool h2Reset = false;
  };
  // HTTPS with the test authority's certificate; with h2, ALPN offers HTTP/2 before HTTP/1.1.
  struct Tls {
    bool h2 = false;
  };
  // A reply sent exactly as written, at once; with holdOpen the connection then stays open,
  // silent, until the client leaves or the server stops.
  static Route verbatim(std::string reply, bool holdOpen = false) {
    Route r;
    r.raw = std::move(reply);
    if (holdOpen) {
      r.mode = Mode::Paced;
      r.burstBytes = r.raw.size();
      r.gapMs = 1 << 30;
    }
    return r;
  }
  // Repeats enough for a body that outlasts any test.
  static constexpr std::size_t kEndless = std::size_t{1} << 40;
  static Route paced(std::string body, std::size_t pieceBytes, int gapMs) {
    Route r;
    r.body = std::move(body);
    r.mode = Mode::Paced;
    r.pieceBytes = pieceBytes;
    r.gapMs = gapMs;
    return r;
  }

  TestHttpServer() { open(); }
  explicit TestHttpServer(Tls tls) : tls_(TestTls::instance().serverContext(tls.h2)) { open(); }
  ~TestHttpServer() { stop(); }
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  // Stops answering; connections still open are closed. Later connections are refused.
  void stop() {
    if (stopping_.exchange(true)) return;
    thread_.join();
    ::close(listen_);
  }

  void route(const std::string& path, Route r) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(r);
  }
  void serve(const std::string& path, std::string body) { route(path, {200, std::move(body), Mode::Normal, {}}); }
  // The answer to every HTTP/2 stream (a 404 until set); each is recorded as the request "h2".
  void h2Route(Route r) {
    std::lock_guard lock(mutex_);
    h2Route_ = std::move(r);
  }

  int port() const { return port_; }
  std::string baseUrl() const { return (tls_ ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port_); }
  std::vector<std::string> requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  // A client that neither completes nor leaves the handshake is dropped after this long.
  static constexpr int kHandshakeMs = 5000;
  // How long an HTTP/2 connection waits for the client to close its side too.
  static constexpr int kH2LingerMs = 2000;

  void open() {
    listen_ = listenOnLoopback(port_);
    thread_ = std::thread([this] { run(); });
  }

  // Waits until the socket can be read or the server stops; false on stop.
  bool waitReadable(int fd) {
    while (!stopping_) {
      pollfd p{fd, POLLIN, 0};
      const int n = ::poll(&p, 1, 20);
      if (n > 0) return true;
    }
    return false;
  }

  void run() {
    TestConnection::blockPipeSignal();
    while (waitReadable(listen_)) {
      const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) continue;
      TestConnection connection(fd, stopping_, tls_.get());
      if (!connection.handshake(kHandshakeMs)) continue;
      if (connection.protocol() == "h2") {
        answerH2(connection);
        connection.close(kH2LingerMs);
      } else {
        answer(connection);
      }
    }
  }

  // Sleeps unless the server stops first; false on stop.
  bool sleepMs(int ms) {
    for (int waited = 0; waited < ms; waited += 10) {
      if (stopping_) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(std::min(10, ms - waited)));
    }
    return !stopping_;
  }

  static std::size_t bodyEnd(const Route& r) {
    const std::size_t total = r.body.size() * r.repeats;
    return r.mode == Mode::DropMidBody ? total / 2 : total;
  }

  // Hands the route's body (half of it for DropMidBody) to `send` piece by piece, paced or at full
  // speed; false unless all of it went out before the client gave up or the server stopped.
  template <class Send>
  bool sendPieces(const Route& r, Send send) {
    const std::size_t end = bodyEnd(r);
    std::string bytes;
    for (std::size_t at = 0; at < end;) {
      if (stopping_) return false;
      const bool paced = r.mode == Mode::Paced && at >= r.burstBytes;
      if (paced && !sleepMs(r.gapMs)) return false;
      std::size_t stop = std::min(at + (std::size_t{1} << 16), end);
      if (paced) stop = std::min(at + std::max<std::size_t>(r.pieceBytes, 1), end);
      else if (r.mode == Mode::Paced) stop = std::min(stop, r.burstBytes);
      bytes.clear();
      for (std::size_t k = at; k < stop;) {
        const std::size_t from = k % r.body.size();
        const std::size_t n = std::min(r.body.size() - from, stop - k);
        bytes.append(r.body, from, n);
        k += n;
      }
      if (!send(std::string_view(bytes))) return false;
      at = stop;
    }
    return true;
  }

  // The body as HTTP/1.1 frames it.
  void sendBody(TestConnection& connection, const Route& r) {
    if (r.framing != Framing::Chunked) {
      sendPieces(r, [&](std::string_view piece) { return connection.sendAll(piece); });
      return;
    }
    const bool all = sendPieces(r, [&](std::string_view piece) {
      return connection.sendAll(hex(piece.size()) + "\r\n" + std::string(piece) + "\r\n");
    });
    if (all && r.mode != Mode::DropMidBody) connection.sendAll("0\r\n\r\n");
  }

  // The route's raw reply, as written: at once and then held open, or like a body.
  void sendRaw(TestConnection& connection, Route r, const std::function<void()>& holdOpen) {
    r.framing = Framing::Close;
    if (!r.rawTail.empty()) {
      if (!connection.sendAll(r.raw)) return;
      r.body = r.rawTail;
      r.mode = Mode::Normal;
      if (sendPieces(r, [&](std::string_view piece) { return connection.sendAll(piece); })) holdOpen();
      return;
    }
    r.body = r.raw;
    r.repeats = 1;
    if (r.mode == Mode::Paced && r.burstBytes >= r.body.size()) {
      if (connection.sendAll(r.body)) holdOpen();
      return;
    }
    sendBody(connection, r);
  }

  // Reads and drops what the client sends until it leaves or the server stops.
  static void waitForClientToLeave(TestConnection& connection) {
    char chunk[4096];
    while (connection.receive(chunk, sizeof chunk) > 0) {
    }
  }

  static std::string hex(std::size_t n) {
    char text[2 * sizeof n + 1];
    std::snprintf(text, sizeof text, "%zx", n);
    return text;
  }

  // Whether the client lets the body come packed: it names deflate or any coding, or, as HTTP
  // allows a server to read it, it names no coding at all.
  static bool letsBodyComePacked(std::string request) {
    std::transform(request.begin(), request.end(), request.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::size_t field = request.find("\r\naccept-encoding:");
    if (field == std::string::npos) return true;
    const std::string value = request.substr(field, request.find("\r\n", field + 2) - field);
    return value.find("deflate") != std::string::npos || value.find('*') != std::string::npos;
  }

  void answer(TestConnection& connection) {
    std::string request;
    char chunk[4096];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
      const std::size_t n = connection.receive(chunk, sizeof chunk);
      if (n == 0) return;
      request.append(chunk, n);
    }
    const std::size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    Route r{404, "<html>Not Found</html>", Mode::Normal, {}};
    {
      std::lock_guard lock(mutex_);
      requests_.push_back(path);
      const auto found = routes_.find(path);
      if (found != routes_.end()) r = found->second;
    }
    const bool packed = !r.deflated.empty() && letsBodyComePacked(request);
    if (packed) r.body = r.deflated;
    if (r.mode == Mode::CloseAtOnce) return;
    if (r.delayMs > 0 && !sleepMs(r.delayMs)) return;
    if (!r.raw.empty()) {
      sendRaw(connection, std::move(r), [&] { waitForClientToLeave(connection); });
      return;
    }
    if (r.mode == Mode::Stall) {
      waitForClientToLeave(connection);
      return;
    }
    std::string head = "HTTP/1.1 " + std::to_string(r.status) + " Status\r\nContent-Type: application/octet-stream\r\n" +
                       "Connection: close\r\n";
    if (r.framing == Framing::Length) head += "Content-Length: " + std::to_string(r.body.size() * r.repeats) + "\r\n";
    if (r.framing == Framing::Chunked) head += "Transfer-Encoding: chunked\r\n";
    if (!r.location.empty()) head += "Location: " + r.location + "\r\n";
    if (packed) head += "Content-Encoding: deflate\r\n";
    for (const auto& [name, value] : r.fields) head += name + ": " + value + "\r\n";
    if (!connection.sendAll(head + "\r\n")) return;
    sendBody(connection, r);
  }

  // One HTTP/2 stream answered with the h2 route, then the connection is closed with GOAWAY.
  void answerH2(TestConnection& connection) {
    h2::Session session(connection);
    if (!session.start()) return;
    const std::uint32_t stream = session.nextStream();
    if (stream == 0) return;
    Route r;
    {
      std::lock_guard lock(mutex_);
      requests_.push_back("h2");
      r = h2Route_;
    }
    if (r.mode == Mode::CloseAtOnce) return;
    if (r.delayMs > 0 && !sleepMs(r.delayMs)) return;
    if (!r.raw.empty()) {
      sendRaw(connection, std::move(r), [&] { session.idle(); });
      return;
    }
    if (r.mode == Mode::Stall) {
      session.idle();
      return;
    }
    h2::Fields fields{{"content-type", "application/octet-stream"}};
    if (r.framing == Framing::Length) fields.emplace_back("content-length", std::to_string(r.body.size() * r.repeats));
    if (!r.location.empty()) fields.emplace_back("location", r.location);
    fields.insert(fields.end(), r.fields.begin(), r.fields.end());
    const bool reset = r.h2Reset || r.mode == Mode::DropMidBody;
    const bool bodyless = bodyEnd(r) == 0;
    if (!session.sendHeaders(stream, h2::headerBlock(r.status, fields), bodyless && !reset)) return;
    if (!sendPieces(r, [&](std::string_view piece) { return session.sendData(stream, piece); })) return;
    const bool ended = reset ? session.reset(stream) : bodyless || session.endStream(stream);
    if (ended) session.close(stream);
  }

  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::map<std::string, Route> routes_;
  std::vector<std::string> requests_;
  Route h2Route_{404, "<html>Not Found</html>", Mode::Normal, {}};
  SslCtxPtr tls_;
  std::thread thread_;
};

}  // namespace zub::test
