#include "windows/ui/QtScreen.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include "platform/Twips.h"

namespace zub {

ScreenTwips qtScreenTwips() {
  ScreenTwips s;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    s.Width = screen->geometry().width() * kTwipsPerPixel;
    s.Height = screen->geometry().height() * kTwipsPerPixel;
  }
  // The frame is known only for a window on screen; the main window's stands for all.
  for (const QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || w->windowFlags().testFlag(Qt::FramelessWindowHint)) continue;
    const QSize extra = w->frameGeometry().size() - w->geometry().size();
    if (extra.width() > 0 || extra.height() > 0) {
      s.FrameWidth = extra.width() * kTwipsPerPixel;
      s.FrameHeight = extra.height() * kTwipsPerPixel;
      break;
    }
  }
  return s;
}

}  // namespace zub
