#pragma once
// What one download may take: how slow a transfer may get before it fails, and how many redirects
// it follows. (The most each file may weigh lies beside the code that asks for that file.)
#include <cstdint>

namespace zub {

// A transfer fails once fewer than lowSpeedBytes arrived in the last lowSpeedMs, whether the
// server fell silent or sends a byte now and then; a transfer that keeps receiving more runs to
// its end, however long that takes on a slow line.
struct HttpLimits {
  std::int64_t lowSpeedBytes = 1024;
  int lowSpeedMs = 30000;
};

// As many redirects as a browser follows.
inline constexpr int kMaxRedirects = 50;

}  // namespace zub
