/*
 * Tests how a submitted word becomes points, bonus and best-word records, using BoardFixture's
 * board() to lay out columns and play() to submit a word. Per the test names and notes, a word's
 * letter values are summed, two is taken off and the result squared. Old English takes off one
 * instead. The Scoring fixture adds two full columns at the right, so clearing bonuses do not
 * touch the word scores.
 */
#include "support/BoardFixture.h"

namespace zub {
namespace {

class Scoring : public test::BoardFixture {
 protected:
  // The letters given, and two full columns at the right so no clearing bonus comes into play.
  void boardWithPlenty(std::vector<std::string> columns) {
    // Pads to eight columns so the two full columns sit at indices 8 and 9.
    columns.resize(8);
    columns.push_back(std::string(13, 'q'));
    columns.push_back(std::string(13, 'q'));
    board(columns);
  }
};

// "cat" is 2 + 1 + 1 = 4, less 2, squared, which gives 4. "dog" is 3, less 2, squared, which gives
// 1, for a total of 5. "cat" stays the best word because 1 < 4.
TEST_F(Scoring, WordsScoreTheirPointsLessTwoSquared) {
  boardWithPlenty({"Cat", "dog"});  // c is worth 2
  play("cat");
  EXPECT_EQ(brel.WordScore, 4);
  EXPECT_EQ(brel.game.Score, 4);
  EXPECT_EQ(brel.scoreboard.Caption, "4");
  EXPECT_EQ(brel.lastword.Caption, "4");
  EXPECT_EQ(brel.game.BestWordScore, 4);
  EXPECT_EQ(brel.game.BestWord, "cat");
  play("dog");  // three common letters
  EXPECT_EQ(brel.game.Score, 5);
  EXPECT_EQ(brel.lastword.Caption, "1");
  EXPECT_EQ(brel.game.BestWord, "cat");
}

TEST_F(Scoring, TheBonusWordScoresTripleAfterItsMessage) {
  board({"Cat", "a3x"});
  brel.BonusWord = "cat";
  bool startTakenBeforeMessage = true;
  // Records whether the first tile of column 0 was already taken when the message appeared.
  host.onMessage = [&](const test::FakeHost::Message&) { startTakenBeforeMessage = brel.Col[0].Caption.empty(); };
  play("cat");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Zub! You found the Bonus Word!\nYou get triple points!");
  EXPECT_EQ(host.messages[0].title, "Zub!words");
  EXPECT_FALSE(startTakenBeforeMessage);
  // Triple of the word's 4 points.
  EXPECT_EQ(brel.game.Score, 12);
  EXPECT_EQ(brel.game.BestWordScore, 4);  // untripled
}

TEST_F(Scoring, OldEnglishScoresValueLessOneSquared) {
  brel.MinWordLen = 2;
  boardWithPlenty({"o3x3"});
  play("ox");
  EXPECT_EQ(brel.game.Score, 25);  // (6 - 1)^2
}

TEST_F(Scoring, ATakenTileBecomesAGapThatKeepsItsValue) {
  board({"ca3t", "x"});
  std::vector<Tile> gaps;
  host.queued.push_back([] {});
  // The first time column 1 is an empty slot still tagged "3", a copy of that tile is kept, so the
  // gap's look can be checked.
  brel.changed = [&] {
    if (brel.Col[1].Caption.empty() && brel.Col[1].Tag == "3" && gaps.empty()) gaps.push_back(brel.Col[1]);
  };
  play("cat");
  ASSERT_FALSE(gaps.empty());
  EXPECT_EQ(gaps[0].ForeColor, kRed);
  EXPECT_EQ(gaps[0].BackStyle, 1);
  EXPECT_EQ(brel.game.Score, 9);  // (5 - 3 + 1)^2
}

TEST_F(Scoring, AnEqualScoreDoesNotReplaceTheBestWord) {
  board({"catact"});
  play("cat");
  play("act");
  EXPECT_EQ(brel.game.BestWord, "cat");
}

TEST_F(Scoring, TheBestWordIsTheTextSubmitted) {
  board({"cat", "x"});
  // A click during the flashes does not change the text recorded as the best word.
  host.queued.push_back([&] { brel.Col_Click(13); });  // a click during the flashes
  play("CAT");
  EXPECT_EQ(brel.game.BestWord, "CAT");
}

TEST_F(Scoring, ComputeBonusTable) {
  struct Case {
    std::int16_t board, tilesLeft, taken, difficulty, bonus;
  };
  // Each row gives board, tiles left, tiles taken, difficulty and the expected bonus. The bonus is
  // preset to 77 so each row shows it is overwritten, not added to.
  const Case cases[] = {
      {1, 4, 0, 1, 5}, {1, 0, 0, 2, 100}, {2, 3, 0, 3, 105}, {3, 0, 0, 4, 800},
      {4, 60, 55, 1, 2}, {4, 60, 57, 3, 10}, {4, 60, 40, 2, 0}, {3, 30, 0, 1, 0},
  };
  for (const Case& c : cases) {
    brel.settings.BoardChoice = c.board;
    brel.resizer();
    brel.game.TileCount = c.tilesLeft;
    brel.game.TilesTaken = c.taken;
    brel.game.Difficulty = c.difficulty;
    brel.game.Bonus = 77;
    brel.ComputeBonus();
    EXPECT_EQ(brel.game.Bonus, c.bonus) << c.board << "/" << c.tilesLeft << "/" << c.taken;
  }
  brel.settings.BoardChoice = 4;
  brel.resizer();
  // With AttackCleared, 55 tiles taken on Easy gives 102, against 2 in the first board-4 row.
  brel.AttackCleared = true;
  brel.game.TilesTaken = 55;
  brel.game.Difficulty = 1;
  brel.ComputeBonus();
  EXPECT_EQ(brel.game.Bonus, 102);
}

TEST_F(Scoring, TheBonusShowsOnceItIsAboveZero) {
  brel.settings.BoardChoice = 4;
  brel.resizer();
  brel.bonuswin.Visible = brel.bonuslabel.Visible = false;
  brel.game.TilesTaken = 51;
  brel.ComputeBonus();  // CInt(0.5) = 0
  EXPECT_FALSE(brel.bonuswin.Visible);
  brel.game.TilesTaken = 52;
  brel.ComputeBonus();
  EXPECT_TRUE(brel.bonuswin.Visible);
  EXPECT_TRUE(brel.bonuslabel.Visible);
  EXPECT_EQ(brel.bonuswin.Caption, "1");
}

TEST_F(Scoring, NearTheEndOfASmallGameTheBonusFollowsTheTilesLeft) {
  brel.settings.BoardChoice = 1;
  brel.resizer();
  board({"catxx"});  // 5 tiles
  play("cat");
  EXPECT_EQ(brel.game.Bonus, 15);  // 2 left on Easy
  EXPECT_EQ(brel.scoreboard.Caption, "16");  // one player: score and bonus together
}

// With two players, player 1's points go in Score and player 2's go in Bonus, shown in bonuswin.
TEST_F(Scoring, TwoPlayersScoreForThemselvesAndPassTheTurn) {
  brel.game.TwoPlayer = true;
  board({"catdog", "xxx"});
  brel.game.CurPlayer = 2;
  play("cat");
  EXPECT_EQ(brel.game.Bonus, 1);
  EXPECT_EQ(brel.game.Score, 0);
  EXPECT_EQ(brel.bonuswin.Caption, "1");
  EXPECT_EQ(brel.game.CurPlayer, 1);
  play("dog");
  EXPECT_EQ(brel.game.Score, 1);
  EXPECT_EQ(brel.game.CurPlayer, 2);
  // An unknown word still ends the turn.
  play("bee");  // not on the board: the turn passes all the same
  EXPECT_EQ(brel.game.CurPlayer, 1);
}

TEST_F(Scoring, PointsGoToTheSubmitterWhenTheTurnRunsOutMeanwhile) {
  brel.game.TwoPlayer = true;
  board({"Cat", "xxx"});
  // A time-out during the flashes switches to player 2, yet the 4 points still go to player 1, who
  // submitted. The turn then passes only once.
  host.queued.push_back([&] { brel.SwitchPlayer(); });  // a turn time-out during the flashes
  play("cat");
  EXPECT_EQ(brel.game.Score, 4);
  EXPECT_EQ(brel.game.Bonus, 0);
  EXPECT_EQ(brel.game.CurPlayer, 2);  // passed once, by the time-out
}

TEST_F(Scoring, ScoresAreCappedToSixteenBits) {
  board({"Cat", "xxx"});
  // 32766 + 4 is held at 32767, the highest 16-bit value.
  brel.game.Score = 32766;
  play("cat");
  EXPECT_EQ(brel.game.Score, 32767);
}

}  // namespace
}  // namespace zub
