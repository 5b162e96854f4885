/*
 * Waits in slices: each pass checks goOn first, then lets events run only for the time still left.
 */
#include "game/Waits.h"

namespace zub {

bool WaitSeconds(Host& host, double seconds, const std::function<bool()>& goOn) {
  const auto goesOn = [&goOn] { return !goOn || goOn(); };
  // NaN counts as no wait.
  if (!(seconds > 0.0)) return goesOn();
  const double start = host.monotonicSeconds();
  for (;;) {
    if (!goesOn()) return false;
    const double left = seconds - (host.monotonicSeconds() - start);
    if (left <= 0.0) return true;
    host.doEventsIdle(left);
  }
}

}  // namespace zub
