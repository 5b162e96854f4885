#pragma once
// One slot of the board: index = column * 13 + row, row 0 at the bottom.
#include <string>

#include "platform/Controls.h"

namespace zub {

inline constexpr VbColor kBlue = 0xC00000;     // a middle letter
inline constexpr VbColor kPurple = 0xC000C0;   // a rare letter
inline constexpr VbColor kRed = 0x0000FF;      // a tile being taken, and a gap
inline constexpr VbColor kClicked = 0xE0E0E0;  // a selected tile

struct Tile {
  std::string Caption;    // the letter (one Windows-1252 byte), "*" while taken, empty on a gap or filler
  std::string Tag = "0";  // the letter's value "1" to "3"; "0" on a filler slot
  VbColor ForeColor = kButtonText;
  VbColor BackColor = kButtonFace;
  int BackStyle = 0;  // 1 opaque (a letter or a gap), 0 transparent (filler)
  bool Visible = false;
  bool Enabled = true;
  int Left = 0, Top = 0, Width = 0, Height = 0;  // twips
  double FontSize = 12;

  // Puts back a stored letter: opaque when it shows one, transparent filler when not.
  void restore(const std::string& caption, const std::string& tag, VbColor colour) {
    Caption = caption;
    Tag = tag;
    ForeColor = colour;
    BackStyle = Caption.empty() ? 0 : 1;
  }

  bool operator==(const Tile&) const = default;

  bool isGap() const { return Caption.empty() && Tag != "0"; }
  bool isFiller() const { return Tag == "0"; }
  // The letter's points, from its Tag.
  int value() const { return Tag.size() == 1 && Tag[0] >= '0' && Tag[0] <= '9' ? Tag[0] - '0' : 0; }
};

}  // namespace zub
