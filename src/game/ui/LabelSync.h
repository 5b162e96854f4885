#pragma once
#include <QLabel>
#include <QWidget>

#include "game/Tile.h"
#include "platform/Controls.h"

namespace zub {

// Puts a model control's place, size, font size, enabled state and visibility on a widget.
void applyControl(QWidget& view, const Label& model);
// As applyControl, plus the text (always plain), colours and back style of a label.
void applyLabel(QLabel& view, const Label& model);
// A board tile: letter, class colour, selection colour, back style, place and visibility.
void applyTile(QLabel& view, const Tile& model);

}  // namespace zub
