#pragma once
#include <QColor>

#include "platform/Controls.h"

namespace zub {

// &HBBGGRR to a colour; system colours (top bit set) come from the application palette.
QColor toQColor(VbColor color);

}  // namespace zub
