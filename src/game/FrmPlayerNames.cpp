/*
 * Builds the two-player name window and writes its two boxes into the shared names array, whose
 * entries 1 and 2 the caller reads; entry 0 is never written here.
 */
#include "game/FrmPlayerNames.h"

namespace zub {

FrmPlayerNames::FrmPlayerNames(std::array<std::string, 3>& names) : names_(names) {
  Caption = "Zub! Two Players!";
  Width = 5550;
  Height = 1200;
  OKButton = Label{"OK", 4200, 120, 1215, 375};
  CancelButton = Label{"Cancel", 4200, 600, 1215, 375};
  Label1 = Label{"Please enter the players names:", 120, 240, 3975, 255};
  playernames[0] = Label{"Player1", 120, 720, 1815, 375};
  playernames[1] = Label{"Player2", 2160, 720, 1815, 375};
}

void FrmPlayerNames::OKButton_Click() {
  // An empty box gets a default name, so a stored name is never empty, which Form_QueryUnload
  // relies on.
  if (playernames[0].Caption.empty()) playernames[0].Caption = "Zub!1";
  if (playernames[1].Caption.empty()) playernames[1].Caption = "Zub!2";
  names_[1] = playernames[0].Caption;
  names_[2] = playernames[1].Caption;
  Unload();
}

void FrmPlayerNames::Form_QueryUnload() {
  // OK and Cancel never store an empty name, so empty names mean none were stored yet.
  if (names_[1].empty() || names_[2].empty()) CancelButton_Click();
  else Unload();
}

void FrmPlayerNames::playernames_GotFocus(int index) {
  playernames[static_cast<std::size_t>(index)].Caption.clear();
  notify();
}

void FrmPlayerNames::playernames_KeyPress(int index, int keyAscii) {
  // Enter in the second box (index 1) submits as OK does; in the first box it does nothing.
  if (keyAscii == 13 && index == 1) OKButton_Click();
}

}  // namespace zub
