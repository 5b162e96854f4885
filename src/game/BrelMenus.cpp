/*
 * Handles the difficulty and board-size menus. Each item stores its choice in settings and moves
 * the check marks, and the choice takes effect when the next game reads it.
 */
#include "game/Brel.h"

namespace zub {

void Brel::mnuEasy_Click() { chooseDifficulty(1); }
void Brel::mnuMedium_Click() { chooseDifficulty(2); }
void Brel::mnuHard_Click() { chooseDifficulty(3); }
void Brel::mnuKillMe_Click() {
  chooseDifficulty(4);
  PlaySound(1);
}
void Brel::mnuSBoard_Click() { chooseBoard(1); }
void Brel::mnuMBoard_Click() { chooseBoard(2); }
void Brel::mnuLBoard_Click() { chooseBoard(3); }
void Brel::mnuDirodBoy_Click() { chooseBoard(4); }

// A choice acts on the next game; only the check mark moves now.
void Brel::chooseDifficulty(std::int16_t choice) {
  settings.DiffChoice = choice;
  ShowDifficultyChecks();
}

void Brel::chooseBoard(std::int16_t choice) {
  settings.BoardChoice = choice;
  ShowBoardSizeChecks();
}

void Brel::ShowBoardSizeChecks() {
  // An out-of-range board choice falls back to Large, as resizer does.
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
  // An out-of-range difficulty checks Easy, which is the level a new game plays in that case.
  mnuEasy.Checked = !inRange || settings.DiffChoice == 1;
  mnuMedium.Checked = inRange && settings.DiffChoice == 2;
  mnuHard.Checked = inRange && settings.DiffChoice == 3;
  mnuKillMe.Checked = inRange && settings.DiffChoice == 4;
  notify();
}

}  // namespace zub
