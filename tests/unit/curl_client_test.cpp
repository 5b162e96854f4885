// The edges of the download worker that a server cannot reach: libcurl refusing a handle, the
// system refusing a thread.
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
#include <memory>
#include <string>
#include <thread>

#include "download/CurlHttpClient.h"
#include "download/CurlTransfer.h"

namespace zub {
namespace {

class Discard : public BodySink {
 public:
  std::int64_t maxBytes() const override { return 1 << 20; }
  bool append(std::string_view) override { return true; }
};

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
  sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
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

}  // namespace
}  // namespace zub
