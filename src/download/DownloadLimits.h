#pragma once
// What one download may take: how slow a transfer may get before it fails, how much of a head it
// keeps, and how many redirects it follows. (The most each file may weigh lies beside the code that asks for that file.)
#include <cstdint>

namespace zub {

// A transfer fails once fewer than lowSpeedBytes arrived in the last lowSpeedMs, whether the
// server fell silent or sends a byte now and then; a transfer that keeps receiving more runs to
// its end, however long that takes on a slow line.
struct HttpLimits {
  std::int64_t lowSpeedBytes = 1024;
  int lowSpeedMs = 30000;
};

// The most that one hop's head and trailer may weigh together, every line libcurl hands over
// (interim 1xx heads included). libcurl 7.88 keeps each of those lines, but caps the head alone
// (at 300 KiB): a trailer without end would fill the memory. A real head is a few hundred bytes,
// and one behind a proxy with nginx's defaults cannot pass 4 KiB.
inline constexpr std::int64_t kMaxHeadBytes = std::int64_t{64} << 10;

// As many redirects as a browser follows.
inline constexpr int kMaxRedirects = 50;

}  // namespace zub
