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

// The game's logo drawn into a picture of this size (pixels), its proportions kept.
QPixmap logoPixmap(QSize size);

}  // namespace zub
