/*
 * Turns Qt mouse and key events of the main window's small widgets into the std::function
 * callbacks their owner sets, each one called only when it is set. The label splits presses into
 * clicks and double clicks through a single flag, the button paints its own wrapped caption, and
 * the entry box hands keys typed at the end of its text to the game as key codes.
 */
#include "game/ui/GameWidgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <utility>

#include "platform/qt/TextCodec.h"

namespace zub {

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
  // A new press starts a new click, also when the release of a double click went elsewhere.
  endsDoubleClick_ = false;
  QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // The release that ends a double click only clears the flag, so no click follows the double
  // click.
  if (std::exchange(endsDoubleClick_, false)) return;
  if (rect().contains(event->position().toPoint()) && clicked) clicked();
}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // Set before the handler runs: its waits may deliver the release meanwhile.
  endsDoubleClick_ = true;
  if (doubleClicked) doubleClicked();
}

void WrappingButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // The face is drawn without text so the caption can be drawn over it again, word-wrapped inside
  // a 2-pixel margin.
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  painter.drawText(rect().adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, text());
}

EntryBox::EntryBox(QWidget* parent) : QLineEdit(parent) {
  setMaxLength(35);
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (edited) edited(text);
  });
}

bool EntryBox::event(QEvent* event) {
  // Ctrl+X is the Exit command of the menu, not Cut.
  if (event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_X && key->modifiers() == Qt::ControlModifier) {
      event->ignore();
      return false;
    }
  }
  return QLineEdit::event(event);
}

void EntryBox::keyPressEvent(QKeyEvent* event) {
  // The game gets keys only at the end of the text, with nothing selected and no modifier but
  // Shift or keypad held; anything else is edited by QLineEdit itself and reported through
  // textEdited.
  const bool atEnd = cursorPosition() == text().size() && !hasSelectedText();
  const bool plain = (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
  if (event->key() == Qt::Key_Escape) {
    if (escape) escape();
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (keyPress) keyPress(13);
    return;
  }
  if (event->key() == Qt::Key_Backspace && atEnd && plain) {
    if (keyPress) keyPress(8);
    return;
  }
  const QString typed = event->text();
  if (atEnd && plain && typed.size() == 1 && typed[0].isPrint()) {
    // Only a character that converts to exactly one Windows-1252 byte, other than 0x1A, goes on as
    // a key code; any other is left to the box.
    const std::string byte = toCp1252(typed);
    if (byte.size() == 1 && byte[0] != '\x1A') {
      if (keyPress) keyPress(static_cast<unsigned char>(byte[0]));
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

void EntryBox::mousePressEvent(QMouseEvent* event) {
  if (mouseDown) mouseDown();
  QLineEdit::mousePressEvent(event);
}

}  // namespace zub
