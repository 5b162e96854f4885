#pragma once
// The state of the controls that form models hold and views draw.
#include <cstdint>
#include <string>

namespace zub {

// Colours are 32-bit &HBBGGRR values; the top bit marks a system colour (its index in the low byte).
using VbColor = std::uint32_t;
inline constexpr VbColor kButtonFace = 0x8000000F;
inline constexpr VbColor kButtonText = 0x80000012;

struct Label {
  std::string Caption;  // Windows-1252
  int Left = 0, Top = 0, Width = 0, Height = 0;  // twips
  bool Visible = true;
  VbColor ForeColor = kButtonText;
};

struct MenuItem {
  std::string Caption;   // with its access-key ampersand
  std::string Shortcut;  // a key sequence such as "F2" or "Ctrl+X", or empty
  bool Checked = false;
  bool Enabled = true;
  bool Visible = true;
};

}  // namespace zub
