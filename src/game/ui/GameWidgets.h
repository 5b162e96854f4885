#pragma once
// Two small widgets with the look the board's controls need.
#include <QLabel>
#include <QPushButton>

namespace zub {

// A tile: its border stays dark whatever colour its letter has.
class TileLabel : public QLabel {
 public:
  explicit TileLabel(QWidget* parent) : QLabel(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A command button whose caption wraps onto more lines when it is too wide.
class WrappingButton : public QPushButton {
 public:
  explicit WrappingButton(QWidget* parent) : QPushButton(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace zub
