#pragma once
// For Qt tests on the offscreen platform: what a window last put on the screen, where a widget of
// it lies there in device pixels, and the pixel ratio the run asked the screens for.
#include <QBackingStore>
#include <QImage>
#include <QRect>
#include <QWidget>

namespace zub::test {

// The pixel ratio this run asks the screens for (QT_SCALE_FACTOR; 1 when unset).
inline qreal askedRatio() { return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble(); }

// What the window last put on the screen: offscreen, the backing store's image, in device pixels
// (a grab of a widget places it at the device origin, where its edges round as they need not on
// the screen). Null where the platform keeps no image.
inline QImage onTheScreen(QWidget& window) {
  const QPaintDevice* store = window.backingStore()->paintDevice();
  if (store->devType() != QInternal::Image) return {};
  return static_cast<const QImage*>(store)->convertToFormat(QImage::Format_RGB32);
}

// The device pixels a widget covers in its window at a pixel ratio: each edge falls on the device
// pixel it rounds to, from the window's origin.
inline QRect devicePlace(const QWidget& widget, qreal ratio) {
  const QWidget& window = *widget.window();
  const QRect place(widget.mapTo(&window, QPoint(0, 0)), widget.size());
  return {QPoint(qRound(place.left() * ratio), qRound(place.top() * ratio)),
          QPoint(qRound((place.right() + 1) * ratio) - 1, qRound((place.bottom() + 1) * ratio) - 1)};
}

// ... at the ratio of the window's screen.
inline QRect devicePlace(const QWidget& widget) { return devicePlace(widget, widget.window()->devicePixelRatioF()); }

}  // namespace zub::test
