#pragma once
// Tells when a download has all but stopped: it is looked at every tenth of the low-speed window
// and fails once fewer than lowSpeedBytes of the body arrived over the last whole window. One
// window runs over a whole download, its redirects and heads included, so a server cannot keep a
// download alive with hops or a trickled head.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>

#include "download/DownloadLimits.h"

namespace zub {

class LowSpeedWindow {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::size_t kSteps = 10;

  LowSpeedWindow(HttpLimits limits, Clock::time_point start)
      : limits_(limits),
        period_(std::chrono::milliseconds(std::max(1, limits.lowSpeedMs / static_cast<int>(kSteps)))),
        nextLook_(start + period_) {}

  // The next time the window wants a look.
  Clock::time_point nextLook() const { return nextLook_; }

  // Takes the body's byte count so far at every look due by `now`; true once the last whole
  // window brought fewer than the limit.
  bool tooSlow(std::int64_t received, Clock::time_point now) {
    while (now >= nextLook_) {
      nextLook_ += period_;
      counts_.push_back(received);
      if (counts_.size() <= kSteps) continue;  // the first window has not passed yet
      if (counts_.size() > kSteps + 1) counts_.pop_front();
      if (counts_.back() - counts_.front() < limits_.lowSpeedBytes) return true;
    }
    return false;
  }

 private:
  HttpLimits limits_;
  Clock::duration period_;
  Clock::time_point nextLook_;
  // The count at each look of the last window, oldest first; the start counts nothing.
  std::deque<std::int64_t> counts_{0};
};

}  // namespace zub
