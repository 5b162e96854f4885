#pragma once
#include "platform/Host.h"

namespace zub {

// Returns once the seconds have passed, letting window events run meanwhile. Measured on a clock
// that never restarts, so a wait across midnight ends; a wait of 0 lets no event run.
void WaitSeconds(Host& host, double seconds);

}  // namespace zub
