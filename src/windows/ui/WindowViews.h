#pragma once
#include "platform/qt/QtHost.h"

namespace zub {

// Tells the host how to draw the update, about, instructions and hot-keys windows.
void registerWindowViews(QtHost& host);

}  // namespace zub
