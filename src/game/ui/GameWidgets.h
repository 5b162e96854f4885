#pragma once
// Small widgets with the look and the events the main window's controls need.
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "platform/qt/ControlLabel.h"

namespace zub {

// A label that reports clicks and double clicks (the tiles, the message line). A double click is
// one click followed by the double click: the release that ends it is not a second click.
class ClickableLabel : public ControlLabel {
 public:
  explicit ClickableLabel(QWidget* parent) : ControlLabel(parent) {}
  std::function<void()> clicked, doubleClicked;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool endsDoubleClick_ = false;
};

// A command button whose caption wraps onto more lines when it is too wide.
class WrappingButton : public QPushButton {
 public:
  explicit WrappingButton(QWidget* parent) : QPushButton(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The entry box. A character typed or a Backspace at the end of the text goes to keyPress as a
// key code (the game applies it); any other edit is left to the box and reported as edited.
class EntryBox : public QLineEdit {
 public:
  explicit EntryBox(QWidget* parent);
  std::function<void(int keyAscii)> keyPress;
  std::function<void(const QString& text)> edited;
  std::function<void()> mouseDown;
  std::function<void()> escape;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace zub
