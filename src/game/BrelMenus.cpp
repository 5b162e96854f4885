#include "game/Brel.h"

namespace zub {

void Brel::mnuEasy_Click() {
  settings.DiffChoice = 1;
  ShowDifficultyChecks();
}
void Brel::mnuMedium_Click() {
  settings.DiffChoice = 2;
  ShowDifficultyChecks();
}
void Brel::mnuHard_Click() {
  settings.DiffChoice = 3;
  ShowDifficultyChecks();
}
void Brel::mnuKillMe_Click() {
  settings.DiffChoice = 4;
  ShowDifficultyChecks();
  PlaySound(1);
}
void Brel::mnuSBoard_Click() {
  settings.BoardChoice = 1;
  ShowBoardSizeChecks();
}
void Brel::mnuMBoard_Click() {
  settings.BoardChoice = 2;
  ShowBoardSizeChecks();
}
void Brel::mnuLBoard_Click() {
  settings.BoardChoice = 3;
  ShowBoardSizeChecks();
}
void Brel::mnuDirodBoy_Click() {
  settings.BoardChoice = 4;
  ShowBoardSizeChecks();
}

void Brel::ShowBoardSizeChecks() {
  if (settings.BoardChoice < 1 || settings.BoardChoice > 4) {
    settings.BoardChoice = 3;
    game.BoardMode = 3;
  }
  mnuSBoard.Checked = settings.BoardChoice == 1;
  mnuMBoard.Checked = settings.BoardChoice == 2;
  mnuLBoard.Checked = settings.BoardChoice == 3;
  mnuDirodBoy.Checked = settings.BoardChoice == 4;
  notify();
}

void Brel::ShowDifficultyChecks() {
  const bool inRange = settings.DiffChoice >= 1 && settings.DiffChoice <= 4;
  mnuEasy.Checked = !inRange || settings.DiffChoice == 1;
  mnuMedium.Checked = inRange && settings.DiffChoice == 2;
  mnuHard.Checked = inRange && settings.DiffChoice == 3;
  mnuKillMe.Checked = inRange && settings.DiffChoice == 4;
  notify();
}

}  // namespace zub
