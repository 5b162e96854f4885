/*
 * Covers the game clock, pausing, switching timed mode, the two-player turn and the player-names
 * window. Timer1_Timer is called by hand as one tick: in one-player mode it counts game.Clock up,
 * and in two-player mode it counts down from 30, handing the turn over at the end. The TwoPlayers
 * fixture answers the names window with OK and scripts the one draw that decides who begins, so
 * each of its tests starts a two-player game the same way. FrmPlayerNames is tested on its own,
 * writing into a names array whose slots 1 and 2 hold the two players.
 */
#include "game/FrmPlayerNames.h"
#include "support/BoardFixture.h"

namespace zub {
namespace {

class Clock : public test::BoardFixture {};

TEST_F(Clock, OnePlayerClockCountsUpAndWrapsAfter32000) {
  brel.game.Clock = 31999;
  // One tick takes 31999 to 32000, shown as 533:20 because 533 * 60 + 20 = 32000; the next tick
  // wraps to 0.
  brel.Timer1_Timer();
  EXPECT_EQ(brel.timeplace.Caption, "533:20");
  brel.Timer1_Timer();
  EXPECT_EQ(brel.game.Clock, 0);
  EXPECT_EQ(brel.timeplace.Caption, "0:00");
}

TEST_F(Clock, TwoPlayerCountdownTurnsRedAndHandsTheTurnOver) {
  brel.settings.SoundChoice = 0;
  brel.game.TwoPlayer = true;
  brel.game.CurPlayer = 1;
  // Clock 12 ticks to 11 and is still black; at 10 the caption turns red.
  brel.game.Clock = 12;
  brel.Timer1_Timer();
  EXPECT_EQ(brel.timeplace.Caption, "0:11");
  EXPECT_EQ(brel.timeplace.ForeColor, 0x000000u);
  brel.Timer1_Timer();
  EXPECT_EQ(brel.timeplace.Caption, "0:10");
  EXPECT_EQ(brel.timeplace.ForeColor, kRed);
  board({"cat"});
  // A tile is clicked so the hand-over can be seen clearing the entry caption and the tile's
  // colour.
  brel.Col_Click(0);
  // With one second left, the next tick runs the turn out.
  brel.game.Clock = 1;
  brel.PassSum = 1;
  brel.Timer1_Timer();
  EXPECT_EQ(brel.game.CurPlayer, 2);
  // The new turn starts at 30 seconds and stays red for that first tick, then is black again from
  // 0:29.
  EXPECT_EQ(brel.timeplace.Caption, "0:30");
  EXPECT_EQ(brel.timeplace.ForeColor, kRed);
  EXPECT_EQ(brel.txtInputWord.Caption, "");
  EXPECT_EQ(brel.Col[0].BackColor, kButtonFace);
  EXPECT_EQ(host.sounds.back(), 1);
  EXPECT_EQ(brel.PassSum, 1);  // a time-out is no pass
  brel.Timer1_Timer();
  EXPECT_EQ(brel.timeplace.Caption, "0:29");
  EXPECT_EQ(brel.timeplace.ForeColor, 0x000000u);
}

TEST_F(Clock, PauseAndUnpause) {
  brel.settings.TimedGame = 1;
  brel.NewGame();
  brel.game.Clock = 42;
  // Cleared first so the unpause can be seen setting it again.
  brel.focusEntryBox = false;
  brel.mnuPause_Click();
  EXPECT_TRUE(brel.game.Paused);
  EXPECT_TRUE(brel.mnuPause.Checked);
  EXPECT_TRUE(brel.InputLocked.locked());
  EXPECT_FALSE(brel.Timer1.Enabled);
  EXPECT_FALSE(brel.Col[0].Enabled);
  EXPECT_FALSE(brel.txtInputWord.Enabled);
  brel.mnuPause_Click();
  EXPECT_FALSE(brel.game.Paused);
  EXPECT_FALSE(brel.InputLocked.locked());
  EXPECT_TRUE(brel.Timer1.Enabled);
  EXPECT_TRUE(brel.Col[0].Enabled);
  EXPECT_TRUE(brel.focusEntryBox);
  // Pausing keeps the clock where it stood.
  EXPECT_EQ(brel.game.Clock, 42);
}

TEST_F(Clock, PauseAfterTheEndOnlyMovesTheCheckMark) {
  brel.settings.TimedGame = 1;
  brel.NewGame();
  // The game is ended before pausing, so the two pause clicks only toggle the check mark back off,
  // leaving the timer and the tiles off.
  brel.endscore_Click();
  brel.mnuPause_Click();
  brel.mnuPause_Click();
  EXPECT_FALSE(brel.mnuPause.Checked);
  EXPECT_FALSE(brel.Timer1.Enabled);
  EXPECT_FALSE(brel.Col[0].Enabled);
}

TEST_F(Clock, SwitchingTimedModeOffWhilePausedUnpausesFirst) {
  brel.settings.TimedGame = 1;
  brel.NewGame();
  brel.mnuPause_Click();
  brel.settings.TimedGame = 0;
  // The test expects an unpause first: the tiles come back even though the timer and the pause
  // menu are switched off.
  brel.ApplyTimedMode();
  EXPECT_FALSE(brel.game.Paused);
  EXPECT_TRUE(brel.Col[0].Enabled);
  EXPECT_FALSE(brel.timeplace.Visible);
  EXPECT_FALSE(brel.Timer1.Enabled);
  EXPECT_FALSE(brel.mnuPause.Enabled);
  brel.settings.TimedGame = 1;
  brel.ApplyTimedMode();
  EXPECT_TRUE(brel.Timer1.Enabled);
  EXPECT_TRUE(brel.mnuPause.Enabled);
}

TEST_F(Clock, UnpausingDuringAWordKeepsTheWordLockedAndTheDropsOff) {
  brel.settings.BoardChoice = 4;
  brel.settings.TimedGame = 1;
  brel.PrepareGame();
  board({"cat", "dog"});
  // Each flag starts at the value its check would fail on, so a callback that never ran fails the
  // test.
  bool wordLockDuring = false, dropsDuring = true;
  // Runs inside play's waits, while the word is being taken. A pause and an unpause there must
  // leave the word lock on and timer_ab off until the word is done.
  host.queued.push_back([&] {
    brel.mnuPause_Click();
    brel.mnuPause_Click();
    wordLockDuring = brel.InputLocked.word;
    dropsDuring = brel.timer_ab.Enabled;
  });
  play("cat");
  EXPECT_TRUE(wordLockDuring);
  EXPECT_FALSE(dropsDuring);
  EXPECT_TRUE(brel.timer_ab.Enabled);  // back on once the word is done
  EXPECT_FALSE(brel.InputLocked.locked());
}

class TwoPlayers : public test::BoardFixture {
 protected:
  void switchOn(float pick) {
    // Whenever the names window is shown, it is answered at once with OK, keeping the default
    // names.
    host.answer<FrmPlayerNames>([](FrmPlayerNames& w) { w.OKButton_Click(); });
    source.varied = false;
    // The single scripted draw decides who begins; later draws return 0.37.
    source.draws = {pick};
    source.fallback = 0.37f;
    brel.TwoPlayerToggle();
  }
};

TEST_F(TwoPlayers, SwitchingOnAsksForNamesAndShowsBothScores) {
  brel.game.Score = 12;
  switchOn(0.75f);  // RandomPick 1: player 2 begins
  EXPECT_EQ(host.timesShown<FrmPlayerNames>(), 1);
  EXPECT_TRUE(brel.game.TwoPlayer);
  EXPECT_EQ(brel.game.CurPlayer, 2);
  EXPECT_FALSE(brel.mnuSaveGame.Enabled);
  EXPECT_FALSE(brel.mnuLoadGame.Enabled);
  EXPECT_FALSE(brel.mnuBacker.Enabled);
  EXPECT_EQ(brel.endscore.Caption, "Pass");
  EXPECT_EQ(brel.scorelabel.Caption, "Player1");
  EXPECT_EQ(brel.bonuslabel.Caption, "Player2");
  EXPECT_TRUE(brel.bonuslabel.Visible);
  EXPECT_TRUE(brel.bonuswin.Visible);
  EXPECT_EQ(brel.bonuslabel.BackStyle, 1);  // player 2 highlighted
  EXPECT_EQ(brel.bonuslabel.BorderStyle, 1);
  EXPECT_EQ(brel.scorelabel.BackStyle, 0);
  // Switching on resets the score and starts the turn at 30 seconds.
  EXPECT_EQ(brel.game.Score, 0);
  EXPECT_EQ(brel.game.Clock, 30);
}

TEST_F(TwoPlayers, APickOfZeroLetsPlayerOneBegin) {
  // 0.25 falls in the lower half, so the pick is 0 and player 1 begins.
  switchOn(0.25f);
  EXPECT_EQ(brel.game.CurPlayer, 1);
  EXPECT_EQ(brel.scorelabel.BackStyle, 1);
}

TEST_F(TwoPlayers, SwitchingOffRestoresTheOnePlayerPanel) {
  switchOn(0.25f);
  brel.TwoPlayerToggle();
  EXPECT_FALSE(brel.game.TwoPlayer);
  EXPECT_TRUE(brel.mnuSaveGame.Enabled && brel.mnuLoadGame.Enabled && brel.mnuBacker.Enabled);
  EXPECT_EQ(brel.endscore.Caption, "Give Up");
  EXPECT_EQ(brel.scorelabel.Caption, "Score:");
  EXPECT_EQ(brel.bonuslabel.Caption, "Bonus:");
  EXPECT_FALSE(brel.bonuslabel.Visible);
  EXPECT_FALSE(brel.bonuswin.Visible);
  EXPECT_EQ(brel.scorelabel.BackStyle, 0);
  // Switching off does not show the names window again; it was shown once, on switching on.
  EXPECT_EQ(host.timesShown<FrmPlayerNames>(), 1);
}

TEST_F(TwoPlayers, AcceptedWordsMoveTheTurnRefusedOnesDoNot) {
  switchOn(0.25f);
  board({"catdog", "xxx"});
  brel.game.Clock = 7;
  // A refused word keeps the turn and the clock. An accepted word, even one not on the board,
  // hands the turn over and resets the clock to 30.
  play("zzz");  // refused by the dictionary
  EXPECT_EQ(brel.game.CurPlayer, 1);
  EXPECT_EQ(brel.game.Clock, 7);
  play("bee");  // accepted, not on the board
  EXPECT_EQ(brel.game.CurPlayer, 2);
  EXPECT_EQ(brel.game.Clock, 30);
  play("cat");
  EXPECT_EQ(brel.game.CurPlayer, 1);
  // Player 2 played cat, and afterwards game.Bonus holds 1.
  EXPECT_EQ(brel.game.Bonus, 1);
}

TEST(PlayerNames, OkCancelAndEnter) {
  struct Case {
    // steps drives the window; one and two are the names expected in slots 1 and 2 afterwards.
    std::function<void(FrmPlayerNames&)> steps;
    std::string one, two;
  };
  const std::vector<Case> cases = {
      {[](FrmPlayerNames& w) { w.OKButton_Click(); }, "Player1", "Player2"},
      {[](FrmPlayerNames& w) {
         // Focusing a box empties it; with both boxes emptied, Cancel stores Zub!1 and Zub!2.
         w.playernames_GotFocus(0);
         w.playernames_GotFocus(1);
         w.CancelButton_Click();
       }, "Zub!1", "Zub!2"},
      {[](FrmPlayerNames& w) {
         w.playernames_GotFocus(0);
         w.playernames[0].Caption = "Ann";
         w.playernames_GotFocus(1);
         w.playernames[1].Caption = "   ";
         w.playernames_GotFocus(0);  // back in the first box: emptied again
         // Key 13 is Enter. In the first box it does not close the window; in the second it closes
         // it and stores the names, so the emptied first box becomes Zub!1 while the blank second
         // name is stored as typed.
         w.playernames_KeyPress(0, 13);  // Enter in the first box does not close
         EXPECT_TRUE(w.Loaded);
         w.playernames_KeyPress(1, 13);
       }, "Zub!1", "   "},
  };
  for (const Case& c : cases) {
    // Slots start with old names so each case shows they are overwritten.
    std::array<std::string, 3> names{"", "old1", "old2"};
    FrmPlayerNames window(names);
    // Set by hand, as the window is built directly rather than shown through the host.
    window.Loaded = window.Visible = true;
    c.steps(window);
    EXPECT_FALSE(window.Loaded);
    EXPECT_EQ(names[1], c.one);
    EXPECT_EQ(names[2], c.two);
  }
  std::array<std::string, 3> names{"", "old1", "old2"};
  FrmPlayerNames window(names);
  EXPECT_EQ(window.Caption, "Zub! Two Players!");
  window.Unload();  // closed any other way: nothing stored
  EXPECT_EQ(names[1], "old1");
}

TEST(PlayerNames, EscOrTheCloseBoxStoreNamesOnlyWhenNoneWereStored) {
  struct Case {
    std::array<std::string, 3> earlier;
    bool emptyTheFirstBox;
    std::string one, two;
  };
  // With no names stored before, closing stores the boxes, turning an emptied box into Zub!1;
  // names stored earlier are kept even if a box was emptied.
  const std::vector<Case> cases = {
      {{}, false, "Player1", "Player2"},
      {{}, true, "Zub!1", "Player2"},
      {{"", "Ann", "Bob"}, true, "Ann", "Bob"},
  };
  for (const Case& c : cases) {
    std::array<std::string, 3> names = c.earlier;
    FrmPlayerNames window(names);
    window.Loaded = window.Visible = true;
    if (c.emptyTheFirstBox) window.playernames_GotFocus(0);
    window.Form_QueryUnload();
    EXPECT_FALSE(window.Loaded || window.Visible);
    EXPECT_EQ(names[1], c.one);
    EXPECT_EQ(names[2], c.two);
  }
}

}  // namespace
}  // namespace zub
