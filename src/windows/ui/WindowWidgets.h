#pragma once
// Pieces the windows' views share: the window base that keeps its place in the model, link
// labels, buttons drawn from a model control, and the logo.
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <functional>
#include <optional>

#include "platform/Controls.h"
#include "platform/qt/ControlLabel.h"
#include "platform/qt/FormView.h"

namespace zub {

// A window placed where its model says; when the player moves it, the model learns the new place.
class PlacedFormView : public FormView {
 public:
  explicit PlacedFormView(Form& form, QWidget* parent = nullptr);
  void sync() override;

 protected:
  void moveEvent(QMoveEvent* event) override;

 private:
  std::optional<QPoint> placed_;  // the model's place last put on the window, twips
};

// A label that reports the mouse moving over it and a click on it.
class LinkLabel : public ControlLabel {
 public:
  explicit LinkLabel(QWidget* parent);
  std::function<void()> hovered, clicked;

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};


// Gives a window its plain back colour.
void setBackColor(QWidget& window, VbColor color);

// The game's logo, its proportions kept, centred in the widget. Rendered at the screen's pixel
// ratio at paint time, as the board's picture is: a picture of one device pixel per pixel is
// blurred when a scaled screen stretches it, and the window can move to a screen of another ratio.
class Logo : public QWidget {
 public:
  explicit Logo(QWidget* parent) : QWidget(parent) {}
  // The logo at the widget's size and pixel ratio, in device pixels; rendered anew when either changed.
  const QPixmap& picture() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  mutable QPixmap picture_;
};

}  // namespace zub
