#pragma once
#include <QFont>
#include <QString>

namespace zub {

// Maps the families the game names to free fonts with the same metrics, so code keeps the names.
void installFontSubstitutes();

// The small font the game's windows draw their controls in unless a control names its own; the
// desktop's font is often larger, and the windows' buttons are sized for this one.
QFont dialogFont();

// A font of the family at a (possibly fractional) point size.
QFont gameFont(const QString& family, double pointSize, bool bold = false, int weight = -1);

}  // namespace zub
