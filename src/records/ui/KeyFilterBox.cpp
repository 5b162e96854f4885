/*
 * Implements a line edit that offers Enter, and each plain printable keystroke as a CP1252 code,
 * to keyPress before Qt handles it. It forwards every textEdited signal to edited.
 */
#include "records/ui/KeyFilterBox.h"

#include <QKeyEvent>

#include "platform/qt/TextCodec.h"

namespace zub {

KeyFilterBox::KeyFilterBox(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (edited) edited(text);
  });
}

void KeyFilterBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Enter is reported as 13 and is always consumed, whatever keyPress does with the code.
    int code = 13;
    if (keyPress) keyPress(code);
    event->accept();
    return;
  }
  // Shift and keypad still count as plain, but Ctrl or Alt combinations skip keyPress. So does any
  // character with no single CP1252 byte.
  const bool plain = (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
  const QString typed = event->text();
  if (plain && typed.size() == 1 && typed[0].isPrint() && keyPress) {
    const std::string byte = toCp1252(typed);
    if (byte.size() == 1) {
      int code = static_cast<unsigned char>(byte[0]);
      keyPress(code);
      // Only a code set to 0 swallows the key; any other value, even a changed one, lets the
      // original key through.
      if (code == 0) {
        event->accept();
        return;
      }
    }
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace zub
