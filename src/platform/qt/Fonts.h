#pragma once
#include <QFont>
#include <QString>

namespace zub {

// Maps the families the game names to free fonts with the same metrics, so code keeps the names.
void installFontSubstitutes();

// A font of the family at a (possibly fractional) point size.
QFont gameFont(const QString& family, double pointSize, bool bold = false, int weight = -1);

}  // namespace zub
