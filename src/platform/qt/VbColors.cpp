/*
 * Turns the game's stored colour numbers into Qt colours, taking system colours from the
 * application palette when asked, so they follow the desktop's theme.
 */
#include "platform/qt/VbColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace zub {

QColor toQColor(VbColor color) {
  if (color & 0x80000000u) {
    const QPalette palette = QGuiApplication::palette();
    switch (color & 0xFFu) {
      case 5: return palette.color(QPalette::Base);         // window background
      case 8: return palette.color(QPalette::Text);         // window text
      case 15: return palette.color(QPalette::Button);      // button face
      case 18: return palette.color(QPalette::ButtonText);  // button text
      // Any other system colour index falls back to the window text colour.
      default: return palette.color(QPalette::WindowText);
    }
  }
  // The low byte is red, then green, then blue: 0xC0C0C0 gives grey (192, 192, 192) and 0x0000FF
  // gives pure red.
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

}  // namespace zub
