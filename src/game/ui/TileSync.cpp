/*
 * Pushes a board tile's caption, colours, twip geometry, font size, enabled state and visibility
 * onto its label through the shared control-sync helpers.
 */
#include "game/ui/TileSync.h"

#include "platform/qt/ControlSync.h"

namespace zub {

void applyTile(QLabel& view, const Tile& model) {
  applyCaption(view, model.Caption);
  applyColours(view, model.ForeColor, model.BackColor, model.BackStyle);
  applyGeometry(view, model.Left, model.Top, model.Width, model.Height);
  applyFontSize(view, model.FontSize);
  view.setEnabled(model.Enabled);
  if (view.isVisibleTo(view.parentWidget()) != model.Visible) view.setVisible(model.Visible);
}

}  // namespace zub
