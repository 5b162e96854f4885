/*
 * Switches between one-player and two-player play and tracks whose turn it is. In two-player play
 * the bonus label and box show player 2's name and score, the highlighted label marks the current
 * player, and saving, loading and Back Up are disabled. Every toggle starts a new game.
 */
#include "game/Brel.h"
#include "game/FrmPlayerNames.h"

namespace zub {
namespace {
void highlight(Label& l, bool on) {
  l.BackStyle = on ? 1 : 0;
  l.BorderStyle = on ? 1 : 0;
}
}  // namespace

void Brel::TwoPlayerToggle() {
  if (game.TwoPlayer) {
    game.TwoPlayer = false;
    OnePlayerPanel();
  } else {
    game.TwoPlayer = true;
    FrmPlayerNames names(game.PlayerNames);
    host_.showModal(names);
    TwoPlayerPanel();
  }
  NewGame();
}

void Brel::OnePlayerPanel() {
  mnuLoadGame.Enabled = mnuSaveGame.Enabled = mnuBacker.Enabled = true;
  game.TwoPlayer = false;
  endscore.Caption = "Give Up";
  bonuslabel.Caption = "Bonus:";
  bonuslabel.Visible = false;
  bonuswin.Visible = false;
  scorelabel.Caption = "Score:";
  highlight(bonuslabel, false);
  highlight(scorelabel, false);
  timeplace.ForeColor = 0x000000;
  notify();
}

void Brel::TwoPlayerPanel() {
  mnuSaveGame.Enabled = mnuBacker.Enabled = mnuLoadGame.Enabled = false;
  game.TwoPlayer = true;
  endscore.Caption = "Pass";
  bonuslabel.Caption = game.PlayerNames[2];
  bonuslabel.Visible = true;
  bonuswin.Visible = true;
  scorelabel.Caption = game.PlayerNames[1];
  // A random player is picked, then SwitchPlayer hands the turn to the other one, which also moves
  // the highlight and restarts the clock.
  random_.SetRandomPick(2);
  game.CurPlayer = random_.RandomPick == 1 ? 1 : 2;
  SwitchPlayer();
}

void Brel::SwitchPlayer() {
  if (game.CurPlayer != 1) {
    highlight(bonuslabel, false);
    highlight(scorelabel, true);
    game.CurPlayer = 1;
  } else {
    highlight(bonuslabel, true);
    highlight(scorelabel, false);
    game.CurPlayer = 2;
  }
  // Each turn restarts the clock at the turn length.
  game.Clock = settings.TurnLength;
  ShowTime();
  notify();
}

}  // namespace zub
