#pragma once
// The state of the controls that form models hold and views draw.
#include <cstdint>
#include <string>

namespace zub {

// Colours are 32-bit &HBBGGRR values; the top bit marks a system colour (its index in the low byte).
using VbColor = std::uint32_t;
inline constexpr VbColor kButtonFace = 0x8000000F;
inline constexpr VbColor kButtonText = 0x80000012;

// A label, button or text box (a text box keeps its text in Caption).
struct Label {
  std::string Caption;  // Windows-1252
  int Left = 0, Top = 0, Width = 0, Height = 0;  // twips
  bool Visible = true;
  VbColor ForeColor = kButtonText;
  bool Enabled = true;
  double FontSize = 0;  // points; 0 keeps the view's own
  VbColor BackColor = kButtonFace;
  int BackStyle = 1;  // 1 opaque, 0 transparent
  int BorderStyle = 0;  // 1 a single-line frame
};

// A control as a window's design places it (twips).
inline Label placedLabel(std::string caption, int left, int top, int width, int height) {
  Label l;
  l.Caption = std::move(caption);
  l.Left = left;
  l.Top = top;
  l.Width = width;
  l.Height = height;
  return l;
}

struct Timer {
  bool Enabled = false;
  int Interval = 0;  // milliseconds
};

struct MenuItem {
  std::string Caption;   // with its access-key ampersand
  std::string Shortcut;  // a key sequence such as "F2" or "Ctrl+X", or empty
  bool Checked = false;
  bool Enabled = true;
  bool Visible = true;
};

}  // namespace zub
