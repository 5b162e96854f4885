#pragma once
// The list window: one high-score list with its High Word, under the list's own caption.
#include <array>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace zub {

class FrmHighScore : public Form {
 public:
  static constexpr const char* kCaption = "Zub! High Scores!";
  static constexpr int kClientWidth = 9525;  // twips
  static constexpr int kClientHeight = 4290;
  static constexpr VbColor kBackColor = 0xC0C0C0;
  static constexpr VbColor kWindowBack = 0x80000005;  // system window background
  static constexpr VbColor kWindowText = 0x80000008;  // system window text

  FrmHighScore();

  // Loads the window with its controls as designed (no list caption), unless it is loaded.
  void Load();
  void Form_Load() {}
  void cmdOK_Click();  // hides and unloads

  std::array<Label, 10> Label1;  // row numbers "1." to "10." at indexes 0 to 9
  // Rows 1 to 10 and the High Word row 11 (index 0 unused).
  std::array<Label, 12> lblName, lblScore, lblquote;
  Label sizelabel;  // the list's caption
  Label Label3;     // "HighWord:"
  Label Label2;     // "by:"
  Label cmdOK;
  VbColor BackColor = kBackColor;

 private:
  void design();
};

}  // namespace zub
