#pragma once
// One connection of a test server, plain or TLS, behind one small interface. The socket never
// blocks: every wait polls it a little at a time and gives up once the server stops, so no client,
// however it behaves (silent, gone mid-handshake, never reading), keeps a test server from stopping.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zub::test {

// The address of a port on 127.0.0.1; port 0 lets the system choose one.
inline sockaddr_in loopback(int port) {
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<std::uint16_t>(port));
  return addr;
}

// A socket listening on a port of 127.0.0.1 that the system chose, and that port.
inline int listenOnLoopback(int& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("socket");
  sockaddr_in addr = loopback(0);
  socklen_t len = sizeof addr;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 8) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(fd);
    throw std::runtime_error("bind");
  }
  port = ntohs(addr.sin_port);
  return fd;
}

class TestConnection {
 public:
  using Clock = std::chrono::steady_clock;

  // Takes the socket over; with a TLS context the connection speaks TLS once handshake() is done.
  TestConnection(int fd, const std::atomic<bool>& stopping, SSL_CTX* tls = nullptr) : fd_(fd), stopping_(stopping) {
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
    if (tls) {
      ssl_ = SSL_new(tls);
      if (ssl_) SSL_set_fd(ssl_, fd_);
    }
    tls_ = tls != nullptr;
  }
  ~TestConnection() { close(); }
  TestConnection(const TestConnection&) = delete;
  TestConnection& operator=(const TestConnection&) = delete;

  // A socket whose peer has gone raises SIGPIPE on write, which OpenSSL does not hold back: each
  // server thread blocks it for itself, and the write fails instead.
  static void blockPipeSignal() {
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
  }

  // Completes the TLS handshake within timeoutMs; false when the client fails it, goes away,
  // takes longer or the server stops. A plain connection has none to make.
  bool handshake(int timeoutMs) {
    if (!tls_) return true;
    if (!ssl_) return false;
    handshaken_ = retry([this] { return SSL_accept(ssl_); }, Clock::now() + std::chrono::milliseconds(timeoutMs)) > 0;
    return handshaken_;
  }

  int fd() const { return fd_; }

  // The protocol agreed through ALPN ("h2", "http/1.1"); empty when there was none.
  std::string protocol() const {
    const unsigned char* name = nullptr;
    unsigned int length = 0;
    if (handshaken_) SSL_get0_alpn_selected(ssl_, &name, &length);
    return name ? std::string(reinterpret_cast<const char*>(name), length) : std::string();
  }

  // Waits for bytes and reads what has come, up to `size`; 0 once the client has closed, the
  // connection failed or the server stops.
  std::size_t receive(char* into, std::size_t size) {
    if (tls_) {
      const int n = retry([&] { return SSL_read(ssl_, into, static_cast<int>(size)); }, Clock::time_point::max());
      return n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    for (;;) {
      const ssize_t n = ::recv(fd_, into, size, 0);
      if (n >= 0) return static_cast<std::size_t>(n);
      if (errno == EINTR) continue;
      if (errno != EAGAIN || !wait(POLLIN, Clock::time_point::max())) return 0;
    }
  }

  // False when the client has gone or the server stops before every byte is out.
  bool sendAll(std::string_view bytes) {
    while (!bytes.empty()) {
      std::size_t sent = 0;
      if (tls_) {
        // Until the write succeeds OpenSSL wants it repeated with the same bytes.
        const int chunk = static_cast<int>(std::min<std::size_t>(bytes.size(), 1 << 20));
        const int n = retry([&] { return SSL_write(ssl_, bytes.data(), chunk); }, Clock::time_point::max());
        if (n <= 0) return false;
        sent = static_cast<std::size_t>(n);
      } else {
        const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN && wait(POLLOUT, Clock::time_point::max())) continue;
        if (n <= 0) return false;
        sent = static_cast<std::size_t>(n);
      }
      bytes.remove_prefix(sent);
    }
    return true;
  }

  // Ends the connection: TLS's close_notify, then the end of our side. With lingerMs the client's
  // late bytes are read and dropped until it closes too (for that long at most): a socket closed
  // with unread bytes resets the connection, and a reset can cost the client the end of the reply.
  void close(int lingerMs = 0) {
    if (fd_ < 0) return;
    if (handshaken_) {
      ERR_clear_error();
      SSL_shutdown(ssl_);  // one try: a client already gone makes it fail, which changes nothing
    }
    ::shutdown(fd_, SHUT_WR);
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(lingerMs);
    char drop[4096];
    while (lingerMs > 0 && wait(POLLIN, until) && ::recv(fd_, drop, sizeof drop, 0) > 0) {
    }
    ::close(fd_);
    fd_ = -1;
    SSL_free(ssl_);
    ssl_ = nullptr;
    handshaken_ = false;
    ERR_clear_error();
  }

 private:
  // Waits until the socket is ready for `events`; false when the server stops or `until` passes.
  bool wait(short events, Clock::time_point until) {
    while (!stopping_ && Clock::now() < until) {
      pollfd p{fd_, events, 0};
      if (::poll(&p, 1, 20) > 0) return true;
    }
    return false;
  }

  // Runs an OpenSSL call until it succeeds (its result above 0), waiting on the socket whenever it
  // asks to; 0 when it fails, the server stops or `until` passes.
  template <class Call>
  int retry(Call call, Clock::time_point until) {
    for (;;) {
      ERR_clear_error();
      const int n = call();
      if (n > 0) return n;
      const int error = SSL_get_error(ssl_, n);
      const short events = error == SSL_ERROR_WANT_READ ? POLLIN : error == SSL_ERROR_WANT_WRITE ? POLLOUT : 0;
      if (events == 0 || !wait(events, until)) {
        ERR_clear_error();
        return 0;
      }
    }
  }

  int fd_;
  const std::atomic<bool>& stopping_;
  SSL* ssl_ = nullptr;
  bool tls_ = false;
  bool handshaken_ = false;
};

}  // namespace zub::test
