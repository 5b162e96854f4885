#pragma once
#include <QLabel>

#include "platform/Controls.h"

namespace zub {

// Puts a model label on a QLabel: text (always plain), place, size, colour and visibility.
void applyLabel(QLabel& view, const Label& model);

}  // namespace zub
