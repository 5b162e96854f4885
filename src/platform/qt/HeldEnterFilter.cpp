#include "platform/qt/HeldEnterFilter.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace zub {

HeldEnterFilter::HeldEnterFilter() { QCoreApplication::instance()->installEventFilter(this); }

HeldEnterFilter::~HeldEnterFilter() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

// A key event passes here once for each object it goes to (the window, then the focused widget
// and its parents), so a press is judged only by what came before it, the same each time.
bool HeldEnterFilter::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
  if (event->type() == QEvent::KeyRelease) {
    lastRelease_ = key.timestamp();
    return false;
  }
  // Events made by hand (Qt's test keys among them) carry no time stamp; those are no repeat.
  return key.isAutoRepeat() || (key.timestamp() != 0 && key.timestamp() == lastRelease_);
}

}  // namespace zub
