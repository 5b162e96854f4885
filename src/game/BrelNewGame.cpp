#include "game/Brel.h"
#include "game/LetterTables.h"

namespace zub {

void Brel::NewGame() {
  // A tick of the last game's drop timer must not drop letters into a board being dealt.
  timer_ab.Enabled = false;
  game.Score = 0;
  game.Bonus = 0;
  game.TilesTaken = 0;
  scoreboard.Caption = std::to_string(game.Score);
  bonuswin.Caption = std::to_string(game.Bonus);
  PrepareGame();
  FillBoard();
  PlaceBonusWord();
  if (Unloaded) return;  // the window closed while the board was dealt
  Savegame(false);
  Savegame(true);
  game.BonusWordEarned = false;
  AB_Init();
  if (txtInputWord.Visible && txtInputWord.Enabled) focusEntryBox = true;
  notify();
}

void Brel::PrepareGame() {
  game.Bonus = 0;
  game.Score = 0;
  ClickPath[0] = 0;
  game.BestWordScore = 0;
  PassSum = 0;  // a new game's first passes must not end it
  const bool timed = settings.TimedGame == 1;
  timeplace.Visible = timed;
  Label2.Visible = timed;
  Timer1.Enabled = timed;
  game.Clock = game.TwoPlayer ? settings.TurnLength : 0;
  ShowTime();
  ClearSelection();
  const LetterTable& table = letterTableOf(settings.LangIndex);
  for (std::size_t k = 0; k < table.letters.size(); ++k) Letters[k + 1] = std::string(1, table.letters[k]);
  LetterClass[0] = static_cast<std::int16_t>(table.letters.size());
  LetterClass[1] = table.rare;
  LetterClass[2] = table.middle;
  LetterClass[3] = static_cast<std::int16_t>(LetterClass[0] - LetterClass[1] - LetterClass[2]);
  // Quotas and the common-letter range are defined for the four levels only.
  game.Difficulty = (settings.DiffChoice >= 1 && settings.DiffChoice <= 4) ? settings.DiffChoice : 1;
  initbasic();
}

void Brel::initbasic() {
  enableBoard(true);
  const bool showBonus = game.Bonus > 0 || game.TwoPlayer;
  bonuslabel.Visible = showBonus;
  bonuswin.Visible = showBonus;
  random_.Randomize(host_.timeOfDay());
  abandonWord();
  game.GameOver = false;
  game.Paused = false;
  mnuPause.Checked = false;
  InputLocked.clear();
  game.BestWord.clear();
  lastword.Caption.clear();
  blahplace.Caption.clear();
  resizer();
  const int d = game.Difficulty, m = game.BoardMode;
  RareMax = static_cast<std::int16_t>(2 * d * d * m);
  RareMin = static_cast<std::int16_t>(m == 4 ? 2 * d - 1 : d * m - 1);
}

}  // namespace zub
