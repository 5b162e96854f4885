#include "support/BoardFixture.h"

namespace zub {
namespace {

using Search = test::BoardFixture;

TEST_F(Search, TheLowestStartWinsAndTilesGoLastLetterFirst) {
  // c at 5 (column 0) and at 40 (column 3), each with a, t above it.
  board({".....cat", "", "", ".cat"});
  play("cat");
  EXPECT_EQ(taken, (std::vector<int>{7, 6, 5}));
  EXPECT_EQ(brel.Col[40].Caption, "c");
}

TEST_F(Search, NoTileIsUsedTwice) {
  board({"a"});
  play("aa");
  EXPECT_TRUE(taken.empty());
  EXPECT_EQ(brel.Col[0].Caption, "a");
}

TEST_F(Search, NeighboursFollowTheColumns) {
  struct Case {
    std::vector<std::string> columns;
    const char* word;
    bool found;
  };
  const std::vector<Case> cases = {
      {{"............o", "x"}, "ox", false},  // 12 (top of column 0) and 13 (bottom of column 1)
      {{"", "o", "x"}, "ox", true},           // 13 and 26 side by side
      {{"o", ".x"}, "ox", true},              // 0 and 14 diagonally
      {{".o", "x"}, "ox", true},              // 1 and 13 diagonally down
      {{"", "", "", "", "", "", "", "", ".........o", "..........x"}, "ox", true},  // into the last tile
      {{"", "", "", "", "", "", "", "", "............o", "............x"}, "ox", true},  // 116 and 129
  };
  for (const Case& c : cases) {
    brel.PrepareGame();
    brel.MinWordLen = 2;
    board(c.columns);
    taken.clear();
    play(c.word);
    EXPECT_EQ(!taken.empty(), c.found) << c.columns.size();
  }
}

TEST_F(Search, ClickedTilesAreTheOnlyWay) {
  // A c-a-t chain in column 0 and loose c, a, t tiles in columns 2, 4 and 6.
  board({"cat", "", "c", "", "a", "", "t"});
  for (std::int16_t t : {26, 52, 78}) brel.Col_Click(t);
  enter();
  EXPECT_TRUE(taken.empty());
  EXPECT_EQ(columns().front(), "cat");
  EXPECT_EQ(brel.txtInputWord.Caption, "");
}

TEST_F(Search, ATypedLetterMayStartAnyChainThroughTheClickedOnes) {
  // c at 0 and 26; a at 14 touches both; t at 15. The clicked a and t fix the chain.
  board({"c", ".at", "c"});
  type("c");
  brel.Col_Click(14);
  brel.Col_Click(15);
  enter();
  EXPECT_EQ(taken, (std::vector<int>{15, 14, 0}));
  EXPECT_EQ(columns(), std::vector<std::string>{"c"});  // the other c closed up to the left
}

TEST_F(Search, AClickedLetterTakesItsOwnTileNotAnEarlierNeighbour) {
  // c at 0 with an a above it (1), tried before the clicked a beside it (13); both lead on to t at 14.
  board({"ca", "at"});
  for (std::int16_t t : {0, 13, 14}) brel.Col_Click(t);
  enter();
  EXPECT_EQ(taken, (std::vector<int>{14, 13, 0}));
  EXPECT_EQ(columns(), std::vector<std::string>{"a"});
}

TEST_F(Search, AClickedFirstTileMustStillShowTheFirstLetter) {
  board({"cat", "", "cat"});
  for (std::int16_t t : {26, 27, 28}) brel.Col_Click(t);
  brel.Col[26].Caption = "o";  // changed under the click (an Attack column closing could do it)
  enter();
  EXPECT_TRUE(taken.empty());
}

TEST_F(Search, AClickOnTheBottomLeftTileCounts) {
  board({"cat"});
  for (std::int16_t t : {0, 1, 2}) brel.Col_Click(t);
  enter();
  EXPECT_EQ(taken, (std::vector<int>{2, 1, 0}));
}

TEST_F(Search, OnlyTheSmallBoardIsSearched) {
  brel.settings.BoardChoice = 1;
  brel.resizer();
  board({"ca", "..t"});
  play("cat");
  EXPECT_EQ(taken, (std::vector<int>{15, 1, 0}));
}

TEST_F(Search, AWordTheBoardDoesNotShowScoresNothing) {
  board({"dog"});
  brel.game.Score = 7;
  brel.lastword.Caption = "9";
  brel.WordScore = 9;
  play("cat");
  EXPECT_EQ(brel.game.Score, 7);
  EXPECT_EQ(brel.lastword.Caption, "9");  // the last word's score again
  EXPECT_EQ(columns(), std::vector<std::string>{"dog"});
}

}  // namespace
}  // namespace zub
