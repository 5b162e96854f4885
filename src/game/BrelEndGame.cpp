/*
 * Ends a game when the end button is pressed. In two-player play the button is a pass, and the
 * game ends only when both players pass in a row: PassSum adds the current player's number, and
 * only 1 + 2 reaches 3. Ending stops both timers and then either announces the winner or adds the
 * bonus to the score. It then checks high scores and disables the board, while a game that has
 * already ended only refreshes.
 */
#include "game/Brel.h"
#include "platform/VbMath.h"

namespace zub {

void Brel::endscoreButton_Click() {
  if (InputLocked.word) return;
  endscore_Click();
}

void Brel::endscore_Click() {
  if (game.TwoPlayer) {
    PassSum = cap16(PassSum + game.CurPlayer);
    if (PassSum != 3) {
      SwitchPlayer();
      notify();
      return;
    }
  }
  Timer1.Enabled = false;
  timer_ab.Enabled = false;
  if (game.GameOver) {
    notify();
    return;
  }
  if (game.TwoPlayer) {
    if (game.Score > game.Bonus) {
      host_.messageBox(game.PlayerNames[1] + " is the winner!");
    } else if (game.Bonus > game.Score) {
      host_.messageBox(game.PlayerNames[2] + " is the winner!");
    } else {
      host_.messageBox("Zub! A Tie?");
      PlaySound(8);
    }
    CheckHighScore(game.Bonus);
  } else {
    if (settings.TimedGame == 1 && game.BoardMode != 4) {
      const int removed = BoardRows * BoardCols - game.TileCount;
      // Example: difficulty 2 on the Large board with 30 tiles left and Clock 250 gives (1 + 3) ×
      // 100 − 250 = 150 points.
      const long long timeBonus = roundHalfEven((game.Difficulty / 2.0 + 3) * removed - game.Clock);
      if (timeBonus > 0) game.Bonus = cap16(game.Bonus + timeBonus);
      if (game.Bonus > 0) {
        bonuswin.Visible = true;
        bonuslabel.Visible = true;
        bonuswin.Caption = std::to_string(game.Bonus);
      }
    }
    game.Score = cap16(game.Score + game.Bonus);
  }
  scoreboard.Caption = std::to_string(game.Score);
  CheckHighScore(game.Score);
  game.GameOver = true;
  enableBoard(false);
  notify();
}

}  // namespace zub
