#pragma once
// Enter presses the button that has the focus, in every window, as a click on it does: each window
// calls this from its key handler. (Qt presses only a dialog's auto-default buttons, which the
// dialogs switch off, and none at all in the main window.) The repeats of a held Enter never get
// here: the desktop host keeps them from every window.
#include <QKeyEvent>
#include <QWidget>

namespace zub {

// Clicks the window's focused push button on a plain Enter (main keyboard or keypad); returns
// whether the key went to the button, so the window knows it is used.
bool enterPressesFocusedButton(const QWidget& window, const QKeyEvent& event);

}  // namespace zub
