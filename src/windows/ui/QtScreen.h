#pragma once
#include "windows/ScreenTwips.h"

namespace zub {

// The primary screen's size and the frame the desktop draws around a window, in twips.
ScreenTwips qtScreenTwips();

}  // namespace zub
