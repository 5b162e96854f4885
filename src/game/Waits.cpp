#include "game/Waits.h"

namespace zub {

void WaitSeconds(Host& host, double seconds) {
  if (!(seconds > 0.0)) return;
  const double start = host.monotonicSeconds();
  for (;;) {
    const double left = seconds - (host.monotonicSeconds() - start);
    if (left <= 0.0) return;
    host.doEventsIdle(left);
  }
}

}  // namespace zub
