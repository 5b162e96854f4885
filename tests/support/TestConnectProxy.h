#pragma once
// An HTTP proxy on 127.0.0.1 that only tunnels: each client's CONNECT to a server on this machine
// (127.0.0.1 or localhost) is answered "200 Connection established" and its bytes are relayed both
// ways until either side closes; any other target is refused with 403, and any other request with
// 405. It runs on a thread of its own, one more for each tunnel, and never keeps stop() waiting.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/TestConnection.h"

namespace zub::test {

class TestConnectProxy {
 public:
  TestConnectProxy() {
    listen_ = listenOnLoopback(port_);
    thread_ = std::thread([this] { run(); });
  }
  ~TestConnectProxy() { stop(); }
  TestConnectProxy(const TestConnectProxy&) = delete;
  TestConnectProxy& operator=(const TestConnectProxy&) = delete;

  // Stops: open tunnels are closed, later connections refused.
  void stop() {
    if (stopping_.exchange(true)) return;
    thread_.join();
    ::close(listen_);
  }

  // Lines for the head of each "200 Connection established", each ending in "\r\n".
  void extraHead(std::string lines) {
    std::lock_guard lock(mutex_);
    extraHead_ = std::move(lines);
  }

  int port() const { return port_; }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // The target of every CONNECT, as the client wrote it ("127.0.0.1:8080"), refused ones too.
  std::vector<std::string> connects() const {
    std::lock_guard lock(mutex_);
    return connects_;
  }

 private:
  // After one side has closed, how long the other may take to finish.
  static constexpr int kLingerMs = 2000;

  void run() {
    std::vector<std::thread> tunnels;
    while (!stopping_) {
      pollfd p{listen_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd >= 0) tunnels.emplace_back([this, fd] { serve(fd); });
    }
    for (std::thread& t : tunnels) t.join();
  }

  // The port of a target on this machine, or 0.
  static int localPort(const std::string& target) {
    const std::size_t colon = target.rfind(':');
    if (colon == std::string::npos) return 0;
    const std::string host = target.substr(0, colon);
    const std::string port = target.substr(colon + 1);
    if ((host != "127.0.0.1" && host != "localhost") || port.empty() || port.size() > 5 ||
        !std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); }))
      return 0;
    const int n = std::stoi(port);
    return n <= 65535 ? n : 0;
  }

  void serve(int fd) {
    TestConnection::blockPipeSignal();
    TestConnection client(fd, stopping_);
    std::string head;
    char chunk[16384];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
      const std::size_t n = client.receive(chunk, sizeof chunk);
      if (n == 0) return;
      head.append(chunk, n);
    }
    const std::size_t space = head.find(' ');
    const std::size_t end = head.find(' ', space + 1);
    if (space == std::string::npos || end == std::string::npos || head.compare(0, space, "CONNECT") != 0) {
      client.sendAll("HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
      return;
    }
    const std::string target = head.substr(space + 1, end - space - 1);
    std::string extra;
    {
      std::lock_guard lock(mutex_);
      connects_.push_back(target);
      extra = extraHead_;
    }
    const int port = localPort(target);
    if (port == 0) {
      client.sendAll("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
      return;
    }
    const int serverFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in addr = loopback(port);
    if (serverFd < 0 || ::connect(serverFd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
      if (serverFd >= 0) ::close(serverFd);
      client.sendAll("HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
      return;
    }
    TestConnection server(serverFd, stopping_);
    const std::string early = head.substr(head.find("\r\n\r\n") + 4);  // sent before the answer
    if (!client.sendAll("HTTP/1.1 200 Connection established\r\n" + extra + "\r\n") || !server.sendAll(early)) return;
    relay(client, server);
  }

  // Copies bytes each way as they come. Once one side has closed, the other learns it (the end of
  // our sending to it) and has a little while to finish, so no byte still on its way is lost.
  void relay(TestConnection& client, TestConnection& server) {
    TestConnection* sides[2] = {&client, &server};
    bool reading[2] = {true, true};
    auto until = TestConnection::Clock::time_point::max();
    char chunk[16384];
    while (!stopping_ && (reading[0] || reading[1]) && TestConnection::Clock::now() < until) {
      pollfd p[2] = {{client.fd(), static_cast<short>(reading[0] ? POLLIN : 0), 0},
                     {server.fd(), static_cast<short>(reading[1] ? POLLIN : 0), 0}};
      if (::poll(p, 2, 20) <= 0) continue;
      for (int from = 0; from < 2; ++from) {
        if (!reading[from] || p[from].revents == 0) continue;
        TestConnection& to = *sides[1 - from];
        const std::size_t n = sides[from]->receive(chunk, sizeof chunk);
        if (n > 0 && to.sendAll(std::string_view(chunk, n))) continue;
        reading[from] = false;
        ::shutdown(to.fd(), SHUT_WR);
        until = std::min(until, TestConnection::Clock::now() + std::chrono::milliseconds(kLingerMs));
      }
    }
  }

  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::string extraHead_;
  std::vector<std::string> connects_;
  std::thread thread_;
};

}  // namespace zub::test
