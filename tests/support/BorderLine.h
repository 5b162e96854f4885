#pragma once
// How thick a bordered label's line is where a screen shows it: counted in device pixels from each
// side of the label's area inwards, or across the line two neighbouring labels share.
#include <QImage>
#include <QRect>
#include <QString>
#include <algorithm>
#include <climits>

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

// How thick the line between two areas that meet on a side is, across it at every place along
// the length they share (the corners left out): the device pixels in the colour in a row through
// the outermost pixel of either area on the side facing the other, whichever of the two the line
// takes. `side` is the first area's side facing the second. The least and most thickness found.
struct Across {
  int least = INT_MAX, most = 0;
  bool even(int line) const { return least == line && most == line; }
  QString text() const { return least == most ? QString::number(most) : QString("%1-%2").arg(least).arg(most); }
};

inline Across lineBetween(const QImage& image, const QRect& first, const QRect& second, Qt::Edge side, const QColor& colour) {
  const bool across = side == Qt::TopEdge || side == Qt::BottomEdge;
  const QPoint step = across ? QPoint(0, 1) : QPoint(1, 0);
  const auto inLine = [&](QPoint p) { return image.valid(p) && image.pixelColor(p) == colour; };
  const auto run = [&](QPoint from) {
    if (!inLine(from)) return 0;
    int n = 1;
    for (QPoint p = from + step; inLine(p); p += step) ++n;
    for (QPoint p = from - step; inLine(p); p -= step) ++n;
    return n;
  };
  // The outermost row (or column) of each area on the side facing the other.
  const int firstEdge = side == Qt::TopEdge ? first.top() : side == Qt::BottomEdge ? first.bottom()
                      : side == Qt::LeftEdge ? first.left() : first.right();
  const int secondEdge = side == Qt::TopEdge ? second.bottom() : side == Qt::BottomEdge ? second.top()
                       : side == Qt::LeftEdge ? second.right() : second.left();
  const int corner = 4;
  const int from = across ? std::max(first.left(), second.left()) : std::max(first.top(), second.top());
  const int to = across ? std::min(first.right(), second.right()) : std::min(first.bottom(), second.bottom());
  Across a;
  for (int i = from + corner; i <= to - corner; ++i) {
    const int n = across ? std::max(run({i, firstEdge}), run({i, secondEdge})) : std::max(run({firstEdge, i}), run({secondEdge, i}));
    a.least = std::min(a.least, n);
    a.most = std::max(a.most, n);
  }
  return a;
}

}  // namespace zub::test
