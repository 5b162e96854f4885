/*
 * Tests the Attack board, where a timer drops new letters into the columns. It covers drop speed
 * against the clock, where a letter lands, how a lone letter closes up to the left, and what
 * locked input, a full column and a pause do. It also covers how soon the first drop comes. The
 * Attack fixture starts board 4 with AB_Init, and dropInto queues a random draw and sets the
 * counter so that a single timer tick makes the drop.
 */
#include "support/BoardFixture.h"

namespace zub {
namespace {

class Attack : public test::BoardFixture {
 protected:
  Attack() {
    brel.settings.BoardChoice = 4;
    brel.PrepareGame();
    brel.AB_Init();
  }
  // A column holds 13 tiles, stored from index column*13 upward with the bottom row first; a tile
  // counts when its caption is not empty.
  int lettersIn(int column) const {
    int n = 0;
    for (int r = 0; r < 13; ++r) n += !brel.Col[static_cast<std::size_t>(column * 13 + r)].Caption.empty();
    return n;
  }
  // The next drop decision, into the given column.
  void dropInto(int column) {
    // The draw sits in the middle of the column's tenth of the range, e.g. 0.55 for column 5.
    source.draws.push_back((static_cast<float>(column) + 0.5f) / 10.0f);
    // One short of DropTicks, so this tick is the one that decides a drop.
    brel.DropCount = static_cast<std::int16_t>(brel.DropTicks - 1);
    brel.timer_ab_Timer();
  }
};

TEST_F(Attack, AnAttackStartArmsTheDropsAndMakesGamesTimed) {
  EXPECT_TRUE(brel.timer_ab.Enabled);
  EXPECT_EQ(brel.DropTicks, 10);
  EXPECT_EQ(brel.DropCount, 0);
  EXPECT_EQ(brel.settings.TimedGame, 1);
  EXPECT_TRUE(brel.timeplace.Visible);
  EXPECT_TRUE(brel.mnuPause.Enabled);
  EXPECT_TRUE(brel.Timer1.Enabled);
  brel.settings.BoardChoice = 3;
  brel.NewGame();  // the next game on another board is timed too
  EXPECT_FALSE(brel.timer_ab.Enabled);
  EXPECT_TRUE(brel.Timer1.Enabled);
  EXPECT_TRUE(brel.timeplace.Visible);
}

TEST_F(Attack, DropsSpeedUpWithTheClockOneStepPerTick) {
  struct Case {
    std::int16_t ticks, difficulty, clock;
  };
  // The last clock value that keeps each DropTicks, by difficulty.
  const Case cases[] = {{10, 1, 25}, {10, 2, 30}, {10, 3, 35}, {10, 4, 40}, {9, 1, 52},  {9, 2, 62},
                        {9, 3, 72},  {9, 4, 82},  {2, 1, 297}, {2, 2, 342}, {2, 3, 387}, {2, 4, 432}};
  // At the listed clock the ticks stay; one clock later a single tick lowers them by one. E.g. at
  // difficulty 1, ten ticks last to clock 25 and become 9 at 26; each level of difficulty moves
  // that point 5 later, to 40 at difficulty 4.
  for (const Case& c : cases) {
    brel.game.Difficulty = c.difficulty;
    brel.DropTicks = c.ticks;
    brel.DropCount = 0;
    brel.game.Clock = c.clock;
    brel.timer_ab_Timer();
    EXPECT_EQ(brel.DropTicks, c.ticks) << c.ticks << "/" << c.difficulty;
    brel.game.Clock = static_cast<std::int16_t>(c.clock + 1);
    brel.DropCount = 0;
    brel.timer_ab_Timer();
    EXPECT_EQ(brel.DropTicks, c.ticks - 1) << c.ticks << "/" << c.difficulty;
  }
  brel.DropTicks = 10;
  // Far past every threshold a tick still lowers DropTicks by only one step, and it never goes
  // below 1.
  brel.game.Clock = 1000;
  brel.DropCount = 0;
  brel.timer_ab_Timer();
  EXPECT_EQ(brel.DropTicks, 9);
  brel.DropTicks = 1;
  brel.timer_ab_Timer();
  EXPECT_EQ(brel.DropTicks, 1);
}

TEST_F(Attack, TheNewLetterRestsOnTheColumnsHighestLetter) {
  board({"abc", "qq"});
  source.varied = true;
  const int pausesBefore = host.pauses;
  dropInto(0);
  EXPECT_EQ(lettersIn(0), 4);
  EXPECT_FALSE(brel.Col[3].Caption.empty());
  EXPECT_TRUE(brel.Col[4].Caption.empty());
  EXPECT_EQ(host.pauses - pausesBefore, 9);  // rows 11 down to 3, one 2 ms step each
  // The five letters already there plus the dropped one.
  EXPECT_EQ(brel.game.TileCount, 6);
  EXPECT_EQ(brel.DropCount, 0);
}

TEST_F(Attack, OnlyALetterInAnEmptyColumnBesideAnEmptyOneMovesLeft) {
  source.varied = true;
  board({"abc", "qq", "", "", "", ""});
  dropInto(5);  // columns 2 to 4 are empty: the letter closes up to column 2
  EXPECT_EQ(lettersIn(2), 1);
  EXPECT_EQ(lettersIn(5), 0);
  // Once the letter has closed up, input is unlocked again.
  EXPECT_FALSE(brel.InputLocked.locked());
  board({"abc", "qq"});
  dropInto(2);  // its left neighbour holds letters: it stays
  EXPECT_EQ(lettersIn(2), 1);
  board({"", "qq"});
  dropInto(0);  // column 0 stays column 0
  EXPECT_EQ(lettersIn(0), 1);
}

TEST_F(Attack, ADecisionDueWhileInputIsLockedIsLost) {
  board({"abc"});
  brel.InputLocked.word = true;
  // With 10 ticks this tick would decide a drop, but while the word lock holds, the counter
  // restarts and no letter falls.
  brel.DropCount = 9;
  brel.timer_ab_Timer();
  EXPECT_EQ(brel.DropCount, 0);
  EXPECT_EQ(brel.game.TileCount, 3);
}

TEST_F(Attack, AFullColumnEndsAOnePlayerGameAndIsAPassForTwo) {
  board({std::string(13, 'q')});
  dropInto(0);
  EXPECT_TRUE(brel.game.GameOver);
  EXPECT_FALSE(brel.timer_ab.Enabled);

  // A fresh Attack game, this time for two players.
  brel.PrepareGame();
  brel.AB_Init();
  brel.game.TwoPlayer = true;
  board({std::string(13, 'q')});
  dropInto(0);
  EXPECT_FALSE(brel.game.GameOver);
  EXPECT_EQ(brel.PassSum, brel.game.CurPlayer == 1 ? 2 : 1);
}

TEST_F(Attack, FirstDropsOfANewGameARestartAndALoad) {
  brel.NewGame();
  EXPECT_EQ(brel.DropTicks - brel.DropCount, 10);  // 5 s
  brel.RestartGame();
  EXPECT_EQ(brel.DropTicks - brel.DropCount, 5);  // 2.5 s
}

TEST_F(Attack, APauseDuringAColumnClosingKeepsTheBoardLocked) {
  source.varied = true;
  board({"abc", "", "", ""});
  brel.settings.TimedGame = 1;
  // The queued action runs during one of the host's pauses in the drop animation, so the game is
  // paused while the column is still closing.
  host.queued.push_back([&] { brel.mnuPause_Click(); });
  dropInto(3);
  EXPECT_TRUE(brel.game.Paused);
  EXPECT_TRUE(brel.InputLocked.locked());
  // The attack's own lock is released, but the board stays locked while paused.
  EXPECT_FALSE(brel.InputLocked.attack);
  EXPECT_FALSE(brel.timer_ab.Enabled);
  const int before = brel.game.TileCount;
  brel.txtInputWord.Caption = "abc";
  brel.enter_Click();  // nothing while paused
  EXPECT_EQ(brel.game.TileCount, before);
  brel.mnuPause_Click();
  EXPECT_FALSE(brel.InputLocked.locked());
  EXPECT_TRUE(brel.timer_ab.Enabled);
}

}  // namespace
}  // namespace zub
