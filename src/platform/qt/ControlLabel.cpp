#include "platform/qt/ControlLabel.h"

#include <QPainter>
#include <QStyleOptionFrame>
#include <algorithm>

namespace zub {

QColor ControlLabel::borderColour() { return {64, 64, 64}; }

void ControlLabel::setSingleBorder(bool on) {
  // The box frame keeps the text clear of the line; setting it repaints even when it stays the same.
  const QFrame::Shape shape = on ? QFrame::Box : QFrame::NoFrame;
  if (frameShape() != shape) setFrameShape(shape);
}

// The frame keeps its place and width, which set the text's inset, but the style draws it in no
// colour: it would draw the box in the text colour, and on a scaled screen its pixels and the
// line's do not fall alike. The label paints the line itself.
void ControlLabel::initStyleOption(QStyleOptionFrame* option) const {
  QLabel::initStyleOption(option);
  option->palette.setColor(foregroundRole(), Qt::transparent);
}

void ControlLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!singleBorder()) return;
  QPainter painter(this);
  paintBorder(painter);
}

// Drawn in device pixels. On a screen scaled by 1.25 or 1.5 the label's edges fall inside device
// pixels, and a line one pixel of the label wide leaves the outermost of them to what lies under
// it; here the line takes every device pixel along each edge, a whole number of them thick.
void ControlLabel::paintBorder(QPainter& painter) const {
  const QTransform toDevice = painter.deviceTransform();
  const QRectF placed = toDevice.mapRect(QRectF(rect()));
  // The device pixels the label covers. Qt rounds each edge to the device on its own, measured
  // from the window's origin, so the label's device size depends on where it lies: a size
  // rounded apart from the corner puts part of the line outside the label, where it is clipped.
  const QRect outer(QPoint(qRound(placed.left()), qRound(placed.top())),
                    QPoint(qRound(placed.right()) - 1, qRound(placed.bottom()) - 1));
  const int line = std::max(1, qRound(toDevice.m11()));
  painter.setWorldTransform(toDevice.inverted());
  const QColor colour = borderColour();
  painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), line), colour);
  painter.fillRect(QRect(outer.left(), outer.bottom() + 1 - line, outer.width(), line), colour);
  painter.fillRect(QRect(outer.left(), outer.top(), line, outer.height()), colour);
  painter.fillRect(QRect(outer.right() + 1 - line, outer.top(), line, outer.height()), colour);
}

}  // namespace zub
