/*
 * Implements the widgets the window views share. PlacedFormView keeps the window's position and
 * its model's Left and Top in step both ways. LinkLabel hands hover and click to callbacks.
 * setBackColor fills a window with a model colour. Logo caches the SVG logo rendered at the
 * widget's device-pixel size.
 */
#include "windows/ui/WindowWidgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/qt/ControlSync.h"
#include "platform/Twips.h"
#include "platform/qt/TextCodec.h"
#include "platform/qt/VbColors.h"

namespace zub {

PlacedFormView::PlacedFormView(Form& form, QWidget* parent) : FormView(form, parent) {}

void PlacedFormView::sync() {
  FormView::sync();
  const QPoint place(form().Left, form().Top);
  // placed_ is recorded before move(), so the moveEvent that move() raises matches it and is not
  // written back to the model.
  if (place != placed_) {
    placed_ = place;
    move(twipsToPixels(place.x()), twipsToPixels(place.y()));
  }
}

void PlacedFormView::moveEvent(QMoveEvent* event) {
  FormView::moveEvent(event);
  // A position equal to the last one placed came from sync; any other, such as a drag by the
  // player, is converted to twips and stored in the model.
  if (placed_ && QPoint(twipsToPixels(placed_->x()), twipsToPixels(placed_->y())) == pos()) return;  // our own move
  placed_ = pos() * kTwipsPerPixel;
  form().Left = placed_->x();
  form().Top = placed_->y();
}

LinkLabel::LinkLabel(QWidget* parent) : ControlLabel(parent) { setMouseTracking(true); }

void LinkLabel::mouseMoveEvent(QMouseEvent* event) {
  if (hovered) hovered();
  event->accept();  // the window underneath must not see it and undo the hover colour
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  // Only a left-button release still inside the label counts, so pressing and dragging off the
  // label cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && clicked) clicked();
}

void setBackColor(QWidget& window, VbColor color) {
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, toQColor(color));
  window.setPalette(palette);
  // Without auto-fill the palette's Window colour is not painted behind the widget.
  window.setAutoFillBackground(true);
}

const QPixmap& Logo::picture() const {
  const qreal ratio = devicePixelRatioF();
  const QSize device = (QSizeF(size()) * ratio).toSize();
  // The cache is reused only while both size and ratio match. For example, a 100×50 widget at
  // ratio 2 needs a 200×100 pixmap.
  if (!picture_.isNull() && picture_.size() == device && picture_.devicePixelRatio() == ratio) return picture_;
  picture_ = QPixmap();
  QSvgRenderer logo(QStringLiteral(":/windows/logo.svg"));
  if (!logo.isValid() || device.isEmpty()) return picture_;
  picture_ = QPixmap(device);
  picture_.fill(Qt::transparent);
  QSizeF drawn = logo.defaultSize();
  // The logo is fitted inside the device size and centred. A 400×100 logo in 200×100 becomes
  // 200×50 and is drawn 25 pixels down.
  drawn.scale(device, Qt::KeepAspectRatio);
  QPainter painter(&picture_);
  logo.render(&painter, QRectF(QPointF((device.width() - drawn.width()) / 2, (device.height() - drawn.height()) / 2), drawn));
  painter.end();
  picture_.setDevicePixelRatio(ratio);
  return picture_;
}

void Logo::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, picture());
}

}  // namespace zub
