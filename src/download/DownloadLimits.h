#pragma once
// What one download may take: the most each file may weigh (a longer body is a failed download)
// and how slow a transfer may get before it fails.
#include <cstdint>

namespace zub {

// The version file is three short items.
inline constexpr std::int64_t kVersionFileMaxBytes = std::int64_t{64} << 10;
// The largest real dictionary has a few megabytes.
inline constexpr std::int64_t kDictionaryMaxBytes = std::int64_t{32} << 20;
// The program has a few megabytes.
inline constexpr std::int64_t kProgramFileMaxBytes = std::int64_t{64} << 20;

// A transfer fails once fewer than lowSpeedBytes arrived in the last lowSpeedMs, whether the
// server fell silent or sends a byte now and then; a transfer that keeps receiving more runs to
// its end, however long that takes on a slow line.
struct HttpLimits {
  std::int64_t lowSpeedBytes = 1024;
  int lowSpeedMs = 30000;
};

}  // namespace zub
