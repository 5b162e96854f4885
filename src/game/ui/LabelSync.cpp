/*
 * Copies a model control's twip geometry, font size, colours, plain-text caption, enabled state
 * and visibility onto a Qt widget. Most setters sit behind a comparison with the widget's current
 * value, so calling these on every sync leaves an unchanged widget as it is.
 */
#include "game/ui/LabelSync.h"

#include "platform/Twips.h"
#include "platform/qt/TextCodec.h"
#include "platform/qt/VbColors.h"

namespace zub {
namespace {

void applyGeometry(QWidget& view, int left, int top, int width, int height) {
  const QRect r(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
  if (view.geometry() != r) view.setGeometry(r);
}

void applyColours(QLabel& view, VbColor fore, VbColor back, int backStyle) {
  QPalette palette = view.palette();
  palette.setColor(QPalette::WindowText, toQColor(fore));
  palette.setColor(QPalette::Window, toQColor(back));
  if (palette != view.palette()) view.setPalette(palette);
  // Back style 1 fills the background with the back colour; any other value leaves it unfilled, so
  // the parent shows through.
  view.setAutoFillBackground(backStyle == 1);
}

void applyText(QLabel& view, const std::string& caption) {
  view.setTextFormat(Qt::PlainText);
  const QString text = fromCp1252(caption);
  if (view.text() != text) view.setText(text);
}

}  // namespace

void applyControl(QWidget& view, const Label& model) {
  applyGeometry(view, model.Left, model.Top, model.Width, model.Height);
  // A font size of 0 or less keeps the widget's own font, while applyTile always applies the
  // tile's size.
  if (model.FontSize > 0 && view.font().pointSizeF() != model.FontSize) {
    QFont font = view.font();
    font.setPointSizeF(model.FontSize);
    view.setFont(font);
  }
  view.setEnabled(model.Enabled);
  // isVisibleTo tests the widget's own visibility relative to its parent, so a parent that is not
  // yet shown does not cause repeated setVisible calls.
  if (view.isVisibleTo(view.parentWidget()) != model.Visible) view.setVisible(model.Visible);
}

void applyLabel(QLabel& view, const Label& model) {
  applyText(view, model.Caption);
  view.setFrameShape(model.BorderStyle == 1 ? QFrame::Box : QFrame::NoFrame);
  applyColours(view, model.ForeColor, model.BackColor, model.BackStyle);
  applyControl(view, model);
}

void applyTile(QLabel& view, const Tile& model) {
  applyText(view, model.Caption);
  applyColours(view, model.ForeColor, model.BackColor, model.BackStyle);
  applyGeometry(view, model.Left, model.Top, model.Width, model.Height);
  if (view.font().pointSizeF() != model.FontSize) {
    QFont font = view.font();
    font.setPointSizeF(model.FontSize);
    view.setFont(font);
  }
  view.setEnabled(model.Enabled);
  if (view.isVisibleTo(view.parentWidget()) != model.Visible) view.setVisible(model.Visible);
}

}  // namespace zub
