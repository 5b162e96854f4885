// The edges of the download worker that a well-behaved server cannot reach: libcurl refusing a
// handle, the system refusing a thread or a poll, a sink that throws.
#include <gtest/gtest.h>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>

#include "download/CurlHttpClient.h"
#include "download/CurlTransfer.h"
#include "support/DiscardSink.h"
#include "support/TestHttpServer.h"

namespace zub {
namespace {

using Discard = test::DiscardSink;
using Server = test::TestHttpServer;

// Waits for the client's transfer to end and takes its outcome; a transfer that never ends fails
// the test instead of hanging it.
HttpResponse outcomeOf(CurlHttpClient& client) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!client.finished()) {
    if (std::chrono::steady_clock::now() > giveUp) return {false, "the transfer never ended"};
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return client.take();
}

using MultiHandle = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;

// A multi handle that takes no transfer: its timer callback fails, so every add is refused
// (libcurl answers CURLM_ABORTED_BY_CALLBACK) while the handle itself keeps working, idle.
MultiHandle refusingMulti() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  MultiHandle multi(curl_multi_init(), &curl_multi_cleanup);
  curl_multi_setopt(multi.get(), CURLMOPT_TIMERFUNCTION, +[](CURLM*, long, void*) { return -1; });
  return multi;
}

// A handle the multi handle refused ends the download at once, not after a low-speed window of
// polling a multi handle with nothing in it.
TEST(CurlTransfer, AHandleTheMultiHandleRefusesFailsAtOnce) {
  const MultiHandle multi = refusingMulti();
  const std::atomic<bool> cancel{false};
  const HttpLimits limits{.lowSpeedBytes = 1024, .lowSpeedMs = 3000};
  Discard sink;
  const auto start = std::chrono::steady_clock::now();
  const HttpResponse result = CurlTransfer(multi.get(), cancel, limits).run("http://127.0.0.1:1/zub/ver.txt", sink);
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.error.empty());
  EXPECT_LT(took, std::chrono::milliseconds(limits.lowSpeedMs / 2));
}

// Puts a filter of system calls on this thread and the threads it starts from now on.
template <std::size_t N>
bool filterSystemCalls(sock_filter (&filter)[N]) {
  sock_fprog program{static_cast<unsigned short>(N), filter};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// Makes the system refuse every new thread (and process) of this process from now on.
bool refuseThreads() {
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_clone3, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EAGAIN),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_clone, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EAGAIN),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  return filterSystemCalls(filter);
}

// Where the system has no thread to give, the transfer fails like any other: start() returns,
// the transfer has finished, its failure is taken, and the client is free again.
TEST(CurlHttpClient, AThreadTheSystemRefusesIsAFailedTransfer) {
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(
      {
        CurlHttpClient client("http://127.0.0.1:1");
        Discard sink;
        if (!refuseThreads()) ::_exit(2);
        try {
          client.start("http://127.0.0.1:1/zub/ver.txt", sink);
        } catch (...) {
          ::_exit(3);
        }
        const bool ended = client.finished() && client.busy();
        const HttpResponse result = client.take();
        ::_exit(ended && !result.ok && !result.error.empty() && !client.busy() ? 0 : 4);
      },
      ::testing::ExitedWithCode(0), "");
}

// A sink that throws where the game's could run out of memory.
class ThrowingSink : public BodySink {
 public:
  explicit ThrowingSink(bool inMaxBytes) : inMaxBytes_(inMaxBytes) {}
  std::int64_t maxBytes() const override {
    if (inMaxBytes_) throw std::bad_alloc();
    return 1 << 20;
  }
  bool append(std::string_view) override { throw std::runtime_error("no room for the body"); }

 private:
  bool inMaxBytes_;
};

// A throw in libcurl's callbacks (while the head is judged, or the body taken) never unwinds
// through libcurl or ends the program from the worker thread: the transfer fails, and the client
// works on.
TEST(CurlHttpClient, ASinkThatThrowsIsAFailedTransfer) {
  Server server;
  server.serve("/zub/ver.txt", "2.2,none,none\r\n");
  CurlHttpClient client(server.baseUrl());
  for (const bool inMaxBytes : {true, false}) {
    ThrowingSink sink(inMaxBytes);
    client.start(server.baseUrl() + "/zub/ver.txt", sink);
    const HttpResponse result = outcomeOf(client);
    EXPECT_FALSE(result.ok) << inMaxBytes;
    EXPECT_FALSE(result.error.empty()) << inMaxBytes;
    EXPECT_FALSE(client.busy()) << inMaxBytes;
  }
  Discard sink;
  client.start(server.baseUrl() + "/zub/ver.txt", sink);
  EXPECT_TRUE(outcomeOf(client).ok);
}

// Makes poll() fail on this thread and the threads it starts, as the system fails it when it has
// no memory for the descriptors, but only for a wait on two descriptors at once: the transfer's
// socket and the multi handle's wake-up. libcurl's own looks at a single socket still work, so
// the transfer connects and sends its request, and the wait between two looks fails.
bool failTwoDescriptorPolls() {
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_poll, 1, 0),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_ppoll, 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[1])),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, 2, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOMEM),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  return filterSystemCalls(filter);
}

// A wait that fails would fail again at once: the transfer ends with libcurl's word for it,
// instead of polling in a busy loop until the low-speed window runs out.
TEST(CurlHttpClient, AFailedWaitEndsTheTransfer) {
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(
      {
        Server server;  // its thread starts before the filter, and keeps its polls
        server.route("/zub/slow", {200, {}, Server::Mode::Stall, {}});
        if (!failTwoDescriptorPolls()) ::_exit(2);
        CurlHttpClient client(server.baseUrl(), {.lowSpeedBytes = 1024, .lowSpeedMs = 2000});
        Discard sink;
        client.start(server.baseUrl() + "/zub/slow", sink);
        const HttpResponse result = outcomeOf(client);
        std::fprintf(stderr, "%s\n", result.error.c_str());
        ::_exit(!result.ok && result.error == curl_multi_strerror(CURLM_UNRECOVERABLE_POLL) ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zub
