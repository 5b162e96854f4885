#include "game/FrmSplash.h"

namespace zub {

FrmSplash::FrmSplash() {
  Caption = kTitle;
  Width = kClientWidth;
  Height = kClientHeight;
  for (std::size_t i = 0; i < lblName.size(); ++i) {
    Label& l = lblName[i];
    l.Caption = std::string(1, kTitle[i]);
    l.Width = 750;
    l.Height = 750;
    l.Visible = false;  // until the first frame
  }
  lblName[2].ForeColor = 0xFF0000;  // blue
  lblName[4].ForeColor = 0xFF00FF;  // magenta
  loading = Label{"Loading Dictionary....", 240, 3960, 3000, 255, true, 0xFFFFC0};
  loading.BackStyle = 0;  // light text made for the dark picture: no box of its own behind it
  lblVersion = Label{"Version 2.1", 5160, 3900, 1920, 330, true, kButtonText};
}

void FrmSplash::Show() {
  Loaded = true;
  Visible = true;
  notify();
}

}  // namespace zub
