#pragma once
#include <QLabel>

#include "game/Tile.h"

namespace zub {

// A board tile: letter, class colour, selection colour, back style, place, font and visibility.
void applyTile(QLabel& view, const Tile& model);

}  // namespace zub
