#include "game/Brel.h"
#include "platform/VbMath.h"

namespace zub {

void Brel::Savegame(bool tempfirst) {
  Snapshot& slot = tempfirst ? Undo : Start;
  for (std::size_t i = 0; i < Col.size(); ++i) {
    slot.Letters[i] = Col[i].Caption;
    slot.Tags[i] = Col[i].Tag;
    slot.Colors[i] = Col[i].ForeColor;
  }
  if (tempfirst) {
    UndoBonus = game.Bonus;
    UndoScore = game.Score;
    UndoTiles = game.TileCount;
  } else {
    StartBoard = game.BoardMode;
    StartDiff = game.Difficulty;
  }
}

void Brel::restoreTiles(const Snapshot& slot) {
  for (std::size_t i = 0; i < Col.size(); ++i) Col[i].restore(slot.Letters[i], slot.Tags[i], slot.Colors[i]);
}

void Brel::Backupgame() {
  // A word in hand stops and is forgotten whole: the board is another now. Without one, the
  // selection stays as the player left it.
  if (InputLocked.word) abandonWord();
  else ++GameGeneration;
  InputLocked.attack = false;
  restoreTiles(Undo);
  game.Score = UndoScore;
  game.Bonus = UndoBonus;
  game.TileCount = UndoTiles;
  scoreboard.Caption = std::to_string(cap16(game.Score + game.Bonus));
  bonuswin.Caption = std::to_string(game.Bonus);
  lastword.Caption.clear();
  txtInputWord.Caption.clear();
  notify();
}

void Brel::RestartGame() {
  game.Difficulty = settings.DiffChoice = StartDiff;
  game.BoardMode = settings.BoardChoice = StartBoard;
  ShowBoardSizeChecks();
  AB_Init();
  ShowDifficultyChecks();
  PrepareGame();
  restoreTiles(Start);  // initbasic has enabled the tiles and the entry box
  txtInputWord.Caption.clear();
  scoreboard.Caption = "0";
  bonuswin.Caption = "0";  // player 2's score too, in a two-player game
  lastword.Caption.clear();
  // The restarted board is a fresh game: Back Up must not return to the one before.
  game.TilesTaken = 0;
  Savegame(true);
  notify();
}

void Brel::mnuBacker_Click() {
  if (game.BoardMode == 4 || game.GameOver) return;
  Backupgame();
}

void Brel::mnuRestart_Click() { RestartGame(); }

}  // namespace zub
