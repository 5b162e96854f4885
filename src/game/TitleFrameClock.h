#pragma once
// Paces the title frames while the dictionary is read. It runs on the clock that never restarts
// (the time of day jumps back at midnight) and reads it once per batch of entries only: a clock
// read costs far more than reading an entry, and a frame needs no finer timing than a batch.
#include "platform/Host.h"

namespace zub {

class TitleFrameClock {
 public:
  static constexpr int kEntriesPerRead = 256;
  static constexpr double kFrameSeconds = 0.06;  // a frame never comes sooner after the last one

  explicit TitleFrameClock(Host& host) : host_(host), last_(host.monotonicSeconds()) {}

  // Called after each entry read; true when the next frame is due.
  bool entryRead() {
    if (++entries_ < kEntriesPerRead) return false;
    entries_ = 0;
    const double now = host_.monotonicSeconds();
    if (now - last_ <= kFrameSeconds) return false;
    last_ = now;
    return true;
  }

 private:
  Host& host_;
  double last_;
  int entries_ = 0;
};

}  // namespace zub
