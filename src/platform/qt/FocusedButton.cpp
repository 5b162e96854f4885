#include "platform/qt/FocusedButton.h"

#include <QPushButton>

namespace zub {

bool isPlainEnter(const QKeyEvent& event) {
  return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
         (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool enterPressesFocusedButton(const QWidget& window, const QKeyEvent& event) {
  if (!isPlainEnter(event)) return false;
  auto* button = qobject_cast<QPushButton*>(window.focusWidget());
  if (!button) return false;
  // A held key repeats its press; the button takes the first one only, as it does a held Space.
  if (event.isAutoRepeat()) return true;
  button->click();  // the road a mouse click takes, so the button's handler runs once
  return true;
}

}  // namespace zub
