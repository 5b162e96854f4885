#pragma once
// Enter presses the button that has the focus, in every window, as a click on it does: each window
// calls this from its key handler. (Qt presses only a dialog's auto-default buttons, which the
// dialogs switch off, and none at all in the main window.) A held Enter presses a button once.
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace zub {

// Whether the key is a plain Enter, from the main keyboard or the keypad.
bool isPlainEnter(const QKeyEvent& event);

// Clicks the window's focused push button on a plain Enter (main keyboard or keypad), once for a
// held key; returns whether the key went to the button, so the window knows it is used.
bool enterPressesFocusedButton(const QWidget& window, const QKeyEvent& event);

// For a window whose buttons Qt presses itself (a message box): keeps the repeats of a held Enter
// from it, so an Enter held since before it opened does not answer it. It watches the whole
// application for as long as it lives.
class HeldEnterFilter : public QObject {
 public:
  explicit HeldEnterFilter(const QWidget& window);
  ~HeldEnterFilter() override;
  HeldEnterFilter(const HeldEnterFilter&) = delete;
  HeldEnterFilter& operator=(const HeldEnterFilter&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const QWidget& window_;
};

}  // namespace zub
