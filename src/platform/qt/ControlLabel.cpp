#include "platform/qt/ControlLabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <algorithm>

namespace zub {

namespace {

Qt::Edge opposite(Qt::Edge side) {
  switch (side) {
    case Qt::TopEdge: return Qt::BottomEdge;
    case Qt::BottomEdge: return Qt::TopEdge;
    case Qt::LeftEdge: return Qt::RightEdge;
    case Qt::RightEdge: break;
  }
  return Qt::LeftEdge;
}

// The row or column of pixels along one side of a place.
QRect sideOf(const QRect& place, Qt::Edge side) {
  switch (side) {
    case Qt::TopEdge: return {place.left(), place.top(), place.width(), 1};
    case Qt::BottomEdge: return {place.left(), place.bottom(), place.width(), 1};
    case Qt::LeftEdge: return {place.left(), place.top(), 1, place.height()};
    case Qt::RightEdge: break;
  }
  return {place.right(), place.top(), 1, place.height()};
}

}  // namespace

QColor ControlLabel::borderColour() { return {64, 64, 64}; }

void ControlLabel::setSingleBorder(bool on) {
  // The box frame keeps the text clear of the line; setting it repaints even when it stays the same.
  const QFrame::Shape shape = on ? QFrame::Box : QFrame::NoFrame;
  if (frameShape() == shape) return;
  setFrameShape(shape);
  repaintLabelsBelow(geometry());  // they may have left a side to this label's line
}

// On a scaled screen two lines on one pixel of the window do not fall on the same device pixels:
// where a tile starts a device pixel after the line of the tile over it, both lines would show,
// one device pixel thicker than a line alone.
bool ControlLabel::drawsSide(Qt::Edge side) const {
  if (!singleBorder()) return false;
  const QWidget* parent = parentWidget();
  if (!parent) return true;
  const QRect strip = sideOf(geometry(), side);
  const Qt::Edge facing = opposite(side);
  const QObjectList& siblings = parent->children();  // in stacking order, the topmost last
  for (auto it = std::find(siblings.begin(), siblings.end(), this); it != siblings.end(); ++it) {
    const auto* above = dynamic_cast<const ControlLabel*>(*it);
    if (above && above != this && above->isVisibleTo(parent) && sideOf(above->geometry(), facing).contains(strip) &&
        above->drawsSide(facing))
      return false;
  }
  return true;
}

// A label that comes, goes or moves changes which sides of the labels under it are covered; each
// repaints whole, as the device pixels of a side it takes back can lie outside this label's place.
void ControlLabel::repaintLabelsBelow(const QRect& place) const {
  const QWidget* parent = parentWidget();
  if (!parent) return;
  for (QObject* sibling : parent->children()) {
    if (sibling == this) return;  // the rest lie above
    auto* below = dynamic_cast<ControlLabel*>(sibling);
    if (below && below->singleBorder() && below->geometry().intersects(place)) below->update();
  }
}

bool ControlLabel::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ZOrderChange:
      // Only a bordered label takes sides from the labels under it.
      if (singleBorder()) {
        if (lastPlace_ != geometry()) repaintLabelsBelow(lastPlace_);
        repaintLabelsBelow(geometry());
      }
      lastPlace_ = geometry();
      break;
    default:
      break;
  }
  return QLabel::event(event);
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
  if (drawsSide(Qt::TopEdge)) painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), line), colour);
  if (drawsSide(Qt::BottomEdge)) painter.fillRect(QRect(outer.left(), outer.bottom() + 1 - line, outer.width(), line), colour);
  if (drawsSide(Qt::LeftEdge)) painter.fillRect(QRect(outer.left(), outer.top(), line, outer.height()), colour);
  if (drawsSide(Qt::RightEdge)) painter.fillRect(QRect(outer.right() + 1 - line, outer.top(), line, outer.height()), colour);
}

}  // namespace zub
