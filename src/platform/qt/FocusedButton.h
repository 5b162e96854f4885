#pragma once
// Enter presses the button that has the focus, in every window, as a click on it does: each window
// calls this from its key handler. (Qt presses only a dialog's auto-default buttons, which the
// dialogs switch off, and none at all in the main window.) A held Enter presses a button once.
#include <QKeyEvent>
#include <QWidget>

namespace zub {

// Whether the key is a plain Enter, from the main keyboard or the keypad.
bool isPlainEnter(const QKeyEvent& event);

// Clicks the window's focused push button on a plain Enter (main keyboard or keypad), once for a
// held key; returns whether the key went to the button, so the window knows it is used.
bool enterPressesFocusedButton(const QWidget& window, const QKeyEvent& event);

}  // namespace zub
