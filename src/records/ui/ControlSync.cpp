/*
 * Copies the records windows' control models onto Qt widgets, with the model's twips converted to
 * pixels. Each sync sets text, palette, geometry or visibility only when it differs from what the
 * widget shows, so an unchanged widget is left alone. KeyFilterBox offers typed keys to a callback
 * before the line edit handles them.
 */
#include "records/ui/ControlSync.h"

#include <QKeyEvent>

#include "platform/Twips.h"
#include "platform/qt/TextCodec.h"
#include "platform/qt/VbColors.h"

namespace zub {

void syncControl(QWidget& view, const Label& model) {
  const QRect r(twipsToPixels(model.Left), twipsToPixels(model.Top), twipsToPixels(model.Width),
                twipsToPixels(model.Height));
  if (view.geometry() != r) view.setGeometry(r);
  view.setEnabled(model.Enabled);
  // Compares visibility relative to the parent, so a widget that is hidden only because its window
  // is not shown yet is not toggled.
  if (view.isVisibleTo(view.parentWidget()) != model.Visible) view.setVisible(model.Visible);
}

void syncLabel(QLabel& view, const Label& model) {
  view.setTextFormat(Qt::PlainText);
  const QString text = fromCp1252(model.Caption);
  if (view.text() != text) view.setText(text);
  QPalette palette = view.palette();
  palette.setColor(QPalette::WindowText, toQColor(model.ForeColor));
  palette.setColor(QPalette::Window, toQColor(model.BackColor));
  if (palette != view.palette()) view.setPalette(palette);
  view.setAutoFillBackground(model.BackStyle == 1);
  syncControl(view, model);
}

void syncButton(QPushButton& view, const Label& model) {
  const QString text = fromCp1252(model.Caption);
  if (view.text() != text) view.setText(text);
  syncControl(view, model);
}

void syncTextBox(QLineEdit& view, const Label& model) {
  const QString text = fromCp1252(model.Caption);
  if (view.text() != text) view.setText(text);
  syncControl(view, model);
}

KeyFilterBox::KeyFilterBox(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (edited) edited(text);
  });
}

void KeyFilterBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    int code = 13;
    if (keyPress) keyPress(code);
    event->accept();
    return;
  }
  // Shift and keypad keys still count as plain, but with Ctrl or Alt held the key goes straight to
  // the line edit. Only a printable character that maps to one Windows-1252 byte is offered to
  // keyPress. If keyPress sets the code to 0, the key is swallowed; any other code lets the
  // default handler insert the typed text.
  const bool plain = (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
  const QString typed = event->text();
  if (plain && typed.size() == 1 && typed[0].isPrint() && keyPress) {
    const std::string byte = toCp1252(typed);
    if (byte.size() == 1) {
      int code = static_cast<unsigned char>(byte[0]);
      keyPress(code);
      if (code == 0) {
        event->accept();
        return;
      }
    }
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace zub
