/*
 * Runs the game clock. In a two-player game each tick counts the turn down and passes the turn at
 * zero; otherwise it counts elapsed seconds up. Pause and unpause stop and restart both timers and
 * the board's input, and timed mode shows or hides the clock.
 */
#include "game/Brel.h"

namespace zub {

void Brel::Timer1_Timer() {
  if (game.TwoPlayer) {
    --game.Clock;
    ShowTime();
    notify();
    if (!letEventsRun()) return;  // the turn belonged to a game that is gone
    // Ten seconds or fewer left show in red.
    timeplace.ForeColor = game.Clock >= 11 ? 0x000000 : kRed;
    if (game.Clock == 0) {
      ClearSelection();
      SwitchPlayer();
      PlaySound(1);
    }
  } else {
    ++game.Clock;
    // Wraps back to 0 after 32000 seconds, about 8.9 hours.
    if (game.Clock > 32000) game.Clock = 0;
    ShowTime();
  }
  notify();
}

void Brel::ShowTime() {
  // Rounds minutes down for a negative clock: -61 gives m = -((61+59)/60) = -2 and s = -61+120 =
  // 59, shown as "-2:59".
  const int m = game.Clock >= 0 ? game.Clock / 60 : -((-game.Clock + 59) / 60);
  const int s = game.Clock - 60 * m;
  timeplace.Caption = std::to_string(m) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

void Brel::enableBoard(bool enabled) {
  for (Tile& t : Col) t.Enabled = enabled;
  txtInputWord.Enabled = enabled;
}

void Brel::mnuPause_Click() {
  if (mnuPause.Checked) {
    UnPause();
    return;
  }
  game.Paused = true;
  InputLocked.pause = true;
  mnuPause.Checked = true;
  Timer1.Enabled = false;
  timer_ab.Enabled = false;
  enableBoard(false);
  notify();
}

void Brel::UnPause() {
  game.Paused = false;
  InputLocked.pause = false;  // a word in hand or a column closing keeps its own lock
  mnuPause.Checked = false;
  if (!game.GameOver) {
    Timer1.Enabled = true;
    // The attack timer resumes only on an attack board, and only while no word in hand or closing
    // column holds its own lock.
    if (game.BoardMode == 4 && !InputLocked.word && !InputLocked.attack) timer_ab.Enabled = true;
    enableBoard(true);
    if (txtInputWord.Visible && txtInputWord.Enabled) focusEntryBox = true;
  }
  notify();
}

void Brel::ApplyTimedMode() {
  if (settings.TimedGame != 1) {
    // A pause is ended first, because the pause item is disabled below and could no longer undo
    // it.
    if (mnuPause.Checked) UnPause();
    timeplace.Visible = false;
    Label2.Visible = false;
    Timer1.Enabled = false;
    mnuPause.Enabled = false;
  } else {
    timeplace.Visible = true;
    Label2.Visible = true;
    mnuPause.Enabled = true;
    // Turning timed mode on starts the clock only in a game that is neither over nor paused.
    Timer1.Enabled = !game.GameOver && !game.Paused;
  }
  notify();
}

}  // namespace zub
