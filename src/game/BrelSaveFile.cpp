#include <cmath>

#include "game/Brel.h"
#include "records/FoundWords.h"
#include "platform/VbMath.h"
#include "records/SaveFile.h"

namespace zub {

void Brel::mnuSaveGame_Click() {
  if (game.GameOver || InputLocked.word) return;
  SavedGame saved;
  saved.BoardMode = game.BoardMode;
  saved.Difficulty = game.Difficulty;
  saved.Score = game.Score;
  saved.Bonus = game.Bonus;
  saved.TileCount = game.TileCount;
  saved.Clock = game.Clock;
  for (std::size_t i = 0; i < Col.size(); ++i)
    saved.tiles[i] = SavedTile{Col[i].Caption, Col[i].Tag, static_cast<std::int32_t>(Col[i].ForeColor)};
  if (!WriteSaveFile(folder_, saved))
    host_.messageBox("The game could not be saved.", MsgButtons::Ok, MsgIcon::Exclamation, "Zub! Save Game");
}

void Brel::mnuLoadGame_Click() {
  if (InputLocked.word) return;
  if (!FileExists(folder_, kSaveFile)) return;
  SavedGame saved;
  if (ReadSaveFile(folder_, saved) != SaveFileRead::Ok) {
    // A file that fails its checks leaves the game in play exactly as it was.
    host_.messageBox("You have no saved game.", MsgButtons::Ok, MsgIcon::Exclamation, "Zub! No Saved game!");
    return;
  }
  ClearSelection();
  settings.BoardChoice = saved.BoardMode;
  game.Difficulty = saved.Difficulty;
  game.Score = saved.Score;
  game.Bonus = saved.Bonus;
  game.Clock = saved.Clock;
  AB_Init();
  // A loaded Attack game is timed whatever its clock, so its drops speed up and it lands on
  // the Attack list; another game is timed exactly when its clock has started.
  settings.TimedGame = (saved.BoardMode == 4 || saved.Clock >= 1) ? 1 : 0;
  ShowBoardSizeChecks();
  settings.DiffChoice = game.Difficulty;
  ShowDifficultyChecks();
  initbasic();
  for (std::size_t i = 0; i < Col.size(); ++i) {
    const SavedTile& s = saved.tiles[i];
    Col[i].restore(s.Caption, s.Tag, static_cast<VbColor>(s.ForeColor));
  }
  game.TileCount = saved.TileCount;
  game.BestWordScore = 0;
  // The tiles taken stand behind the Attack bonus: the next taken tile must not lower it.
  game.TilesTaken = game.Bonus > 0
                        ? cap16(50 + static_cast<long long>(std::ceil(2.0 * game.Bonus / game.Difficulty)))
                        : 0;
  ApplyTimedMode();
  scoreboard.Caption = std::to_string(cap16(game.Score + game.Bonus));
  bonuswin.Caption = std::to_string(game.Bonus);
  ShowTime();
  Savegame(true);  // Back Up returns to the loaded position, not into the game before it
  notify();
}

}  // namespace zub
