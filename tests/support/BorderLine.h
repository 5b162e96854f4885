#pragma once
// How thick a bordered label's line is where a screen shows it: counted in device pixels from each
// side of the label's area inwards.
#include <QImage>
#include <QRect>
#include <QString>

namespace zub::test {

// How many rows (or columns) in from one side of the area are in the colour all along, the
// corners left out: they belong to the sides beside it too.
inline int lineThickness(const QImage& image, const QRect& area, Qt::Edge side, const QColor& colour) {
  const bool across = side == Qt::TopEdge || side == Qt::BottomEdge;
  const int depth = across ? area.height() : area.width();
  const int length = across ? area.width() : area.height();
  const int corner = 4;
  for (int k = 0; k < depth; ++k) {
    for (int i = corner; i < length - corner; ++i) {
      const int x = side == Qt::LeftEdge ? area.left() + k : side == Qt::RightEdge ? area.right() - k : area.left() + i;
      const int y = side == Qt::TopEdge ? area.top() + k : side == Qt::BottomEdge ? area.bottom() - k : area.top() + i;
      if (image.pixelColor(x, y) != colour) return k;
    }
  }
  return depth;
}

struct Thickness {
  int top = 0, bottom = 0, left = 0, right = 0;
  bool all(int line) const { return top == line && bottom == line && left == line && right == line; }
  QString text() const { return QString("top %1, bottom %2, left %3, right %4").arg(top).arg(bottom).arg(left).arg(right); }
};

inline Thickness lineThickness(const QImage& image, const QRect& area, const QColor& colour) {
  return {lineThickness(image, area, Qt::TopEdge, colour), lineThickness(image, area, Qt::BottomEdge, colour),
          lineThickness(image, area, Qt::LeftEdge, colour), lineThickness(image, area, Qt::RightEdge, colour)};
}

// The outermost device pixels along one side of the area that are not in the colour, its two
// corners included.
inline int offColour(const QImage& image, const QRect& area, Qt::Edge side, const QColor& colour) {
  int off = 0;
  if (side == Qt::TopEdge || side == Qt::BottomEdge) {
    const int y = side == Qt::TopEdge ? area.top() : area.bottom();
    for (int x = area.left(); x <= area.right(); ++x) off += image.pixelColor(x, y) != colour;
  } else {
    const int x = side == Qt::LeftEdge ? area.left() : area.right();
    for (int y = area.top(); y <= area.bottom(); ++y) off += image.pixelColor(x, y) != colour;
  }
  return off;
}

// The outermost device pixels of the area not in the colour, side by side (a corner counts for
// both its sides).
inline int offColourRing(const QImage& image, const QRect& area, const QColor& colour) {
  int off = 0;
  for (const Qt::Edge side : {Qt::TopEdge, Qt::BottomEdge, Qt::LeftEdge, Qt::RightEdge})
    off += offColour(image, area, side, colour);
  return off;
}

}  // namespace zub::test
