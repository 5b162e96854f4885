#pragma once
// What the windows need to know of the screen to place themselves.
#include <functional>

#include "platform/VbMath.h"

namespace zub {

struct ScreenTwips {
  int Width = 0, Height = 0;            // the whole screen, twips
  int FrameWidth = 0, FrameHeight = 0;  // a window's border and title bar beyond its inner size
};

using ScreenInfo = std::function<ScreenTwips()>;

// Where a window of the given inner size goes so that its outer box sits centred across the
// screen with `aboveShare` of the free height above it (1/2 centres it, 1/3 puts it higher).
struct Placement {
  int Left = 0, Top = 0;
};
inline Placement placeOnScreen(const ScreenTwips& s, int innerWidth, int innerHeight, double aboveShare) {
  const double outerWidth = innerWidth + s.FrameWidth;
  const double outerHeight = innerHeight + s.FrameHeight;
  return {static_cast<int>(roundHalfEven((s.Width - outerWidth) / 2)),
          static_cast<int>(roundHalfEven((s.Height - outerHeight) * aboveShare))};
}

}  // namespace zub
