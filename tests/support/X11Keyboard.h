#pragma once
// For Qt tests: one key of a keyboard as Qt's X11 link delivers it, to the window that has the
// keyboard (if any), spontaneously, with the X server's time stamp in milliseconds. A held key
// repeats as a release and a press that carry one time stamp; the link marks both as repeats only
// when it had already read the press as it handled the release, so on a busy desktop some come
// unmarked. Unstamped, every event carries time stamp 0, as Qt's own test keys do.
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>
#include <QtTest>  // QSpontaneKeyEvent, qt_sendShortcutOverrideEvent

namespace zub::test {

class X11Keyboard {
 public:
  explicit X11Keyboard(Qt::Key key, bool stamped = true) : key_(key), stamped_(stamped) {}

  // A new stroke, some time after anything before.
  void press() {
    time_ += 200;
    send(QEvent::KeyPress, false);
  }
  void release() {
    time_ += 100;
    send(QEvent::KeyRelease, false);
  }
  // The key, held down, repeats `times` times.
  void repeat(int times, bool marked) {
    for (int i = 0; i < times; ++i) {
      time_ += 33;
      send(QEvent::KeyRelease, marked);
      send(QEvent::KeyPress, marked);
    }
  }

 private:
  void send(QEvent::Type type, bool autoRepeat) {
    QWindow* window = QGuiApplication::focusWindow();
    if (!window) return;  // no window has the keyboard
    const Qt::KeyboardModifiers modifiers = key_ == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    const QString text = key_ == Qt::Key_Return || key_ == Qt::Key_Enter ? QStringLiteral("\r") : QString();
    // A press may be a shortcut first, as the link asks before it delivers the press.
    const ulong time = stamped_ ? time_ : 0;
    if (type == QEvent::KeyPress && qt_sendShortcutOverrideEvent(window, time, key_, modifiers, text, autoRepeat))
      return;
    QKeyEvent event(type, key_, modifiers, text, autoRepeat);
    event.setTimestamp(time);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(window, &event);
  }

  Qt::Key key_;
  bool stamped_;
  ulong time_ = 5000;
};

}  // namespace zub::test
