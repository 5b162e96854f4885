#include "platform/qt/ControlLabel.h"

#include <QPainter>

namespace zub {

QColor ControlLabel::borderColour() { return {64, 64, 64}; }

void ControlLabel::setSingleBorder(bool on) {
  // The box frame keeps the text clear of the line; setting it repaints even when it stays the same.
  const QFrame::Shape shape = on ? QFrame::Box : QFrame::NoFrame;
  if (frameShape() != shape) setFrameShape(shape);
}

void ControlLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!singleBorder()) return;
  // The style draws a plain box in the text colour; the line is drawn again over it in its own.
  QPainter painter(this);
  painter.setPen(borderColour());
  painter.drawRect(frameRect().adjusted(0, 0, -1, -1));
}

}  // namespace zub
