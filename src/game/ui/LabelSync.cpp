#include "game/ui/LabelSync.h"

#include "platform/Twips.h"
#include "platform/qt/TextCodec.h"
#include "platform/qt/VbColors.h"

namespace zub {

void applyLabel(QLabel& view, const Label& model) {
  view.setTextFormat(Qt::PlainText);
  view.setText(fromCp1252(model.Caption));
  view.setGeometry(twipsToPixels(model.Left), twipsToPixels(model.Top), twipsToPixels(model.Width),
                   twipsToPixels(model.Height));
  QPalette palette = view.palette();
  palette.setColor(QPalette::WindowText, toQColor(model.ForeColor));
  view.setPalette(palette);
  view.setVisible(model.Visible);
}

}  // namespace zub
