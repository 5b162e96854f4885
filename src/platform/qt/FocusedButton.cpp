#include "platform/qt/FocusedButton.h"

#include <QCoreApplication>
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

HeldEnterFilter::HeldEnterFilter(const QWidget& window) : window_(window) {
  QCoreApplication::instance()->installEventFilter(this);
}

HeldEnterFilter::~HeldEnterFilter() { QCoreApplication::instance()->removeEventFilter(this); }

bool HeldEnterFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  const auto* widget = qobject_cast<const QWidget*>(watched);
  return key.isAutoRepeat() && isPlainEnter(key) && widget && widget->window() == &window_;
}

}  // namespace zub
