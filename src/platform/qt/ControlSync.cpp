/*
 * Copies a control model onto its Qt widget. Twips become pixels, captions are decoded from
 * Windows-1252, and VB colours become palette colours. Most properties are set only when the
 * widget's value differs. applyLabel sets the caption, border and colours before the shared
 * geometry, font, enabled state and visibility.
 */
#include "platform/qt/ControlSync.h"

#include "platform/Twips.h"
#include "platform/qt/TextCodec.h"
#include "platform/qt/VbColors.h"

namespace zub {

void applyGeometry(QWidget& view, int left, int top, int width, int height) {
  // Each value is rounded on its own: left 100 twips gives (100+7)/15 = 7 px, and width 22 gives 2
  // px.
  const QRect r(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
  if (view.geometry() != r) view.setGeometry(r);
}

void applyFontSize(QWidget& view, double points) {
  // A size of zero or less, or the exact current size, leaves the font untouched.
  if (points <= 0 || view.font().pointSizeF() == points) return;
  QFont font = view.font();
  font.setPointSizeF(points);
  view.setFont(font);
}

void applyColours(QLabel& view, VbColor fore, VbColor back, int backStyle) {
  QPalette palette = view.palette();
  palette.setColor(QPalette::WindowText, toQColor(fore));
  palette.setColor(QPalette::Window, toQColor(back));
  if (palette != view.palette()) view.setPalette(palette);
  // Only back style 1 paints the Window colour behind the text; any other value leaves the
  // background unfilled.
  view.setAutoFillBackground(backStyle == 1);
}

void applyCaption(QLabel& view, const std::string& caption) {
  // Plain text keeps a caption holding '<' or '&' from being read as markup.
  view.setTextFormat(Qt::PlainText);
  const QString text = fromCp1252(caption);
  if (view.text() != text) view.setText(text);
}

void applyControl(QWidget& view, const Label& model) {
  applyGeometry(view, model.Left, model.Top, model.Width, model.Height);
  applyFontSize(view, model.FontSize);
  view.setEnabled(model.Enabled);
  if (view.isVisibleTo(view.parentWidget()) != model.Visible) view.setVisible(model.Visible);
}

void applyLabel(ControlLabel& view, const Label& model) {
  applyCaption(view, model.Caption);
  // Only border style 1 is a single border; setSingleBorder itself skips an unchanged frame.
  view.setSingleBorder(model.BorderStyle == 1);
  applyColours(view, model.ForeColor, model.BackColor, model.BackStyle);
  applyControl(view, model);
}

void applyButton(QAbstractButton& view, const Label& model) {
  const QString text = fromCp1252(model.Caption);
  if (view.text() != text) view.setText(text);
  applyControl(view, model);
}

void applyTextBox(QLineEdit& view, const Label& model) {
  const QString text = fromCp1252(model.Caption);
  if (view.text() != text) view.setText(text);
  applyControl(view, model);
}

}  // namespace zub
