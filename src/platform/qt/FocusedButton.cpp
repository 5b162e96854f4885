#include "platform/qt/FocusedButton.h"

#include <QPushButton>

namespace zub {
namespace {

// Enter from the main keyboard or the keypad, with no other modifier.
bool isPlainEnter(const QKeyEvent& event) {
  return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
         (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

bool enterPressesFocusedButton(const QWidget& window, const QKeyEvent& event) {
  if (!isPlainEnter(event)) return false;
  auto* button = qobject_cast<QPushButton*>(window.focusWidget());
  if (!button) return false;
  button->click();  // the road a mouse click takes, so the button's handler runs once
  return true;
}

}  // namespace zub
