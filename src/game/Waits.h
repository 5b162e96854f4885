#pragma once
#include <functional>

#include "platform/Host.h"

namespace zub {

// Returns once the seconds have passed, letting window events run meanwhile. Measured on a clock
// that never restarts, so a wait across midnight ends; a wait of 0 lets no event run.
// With goOn given, the wait is cut short as soon as goOn() is false, and no event runs after
// that. Returns whether goOn() still held at the end (true without a goOn).
bool WaitSeconds(Host& host, double seconds, const std::function<bool()>& goOn = {});

}  // namespace zub
