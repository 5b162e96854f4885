/*
 * Checks how the bonus word is chosen and laid on the board. The fixture replaces the dictionary
 * with 60 words, each one letter from a to e repeated 3 to 14 times, then sorts and hashes it.
 * setUp prepares and fills a board for a given board and difficulty choice. Tests script the
 * random source through draws, fallback and varied to steer PlaceBonusWord's choice of word, start
 * column and rows, then check the word, the captions, the tiles and the sounds the host records.
 */
#include <set>

#include "support/BoardFixture.h"

namespace zub {
namespace {

class BonusWord : public test::BoardFixture {
 protected:
  BonusWord() {
    source.varied = true;
    std::vector<std::string> words;
    for (int length = 3; length <= 14; ++length)
      for (char c = 'a'; c <= 'e'; ++c) words.push_back(std::string(static_cast<std::size_t>(length), c));
    brel.Dezez.clear();
    for (const auto& w : words) brel.Dezez.add(w);
    // Sorted first, so the hash is built over the order the list keeps from then on.
    mdlArray::SortDezez(brel.Dezez);
    mdlArray::BuildWordHash(brel.Dezez, brel.WordHash);
  }
  void setUp(std::int16_t board, std::int16_t difficulty) {
    brel.settings.BoardChoice = board;
    brel.settings.DiffChoice = difficulty;
    brel.PrepareGame();
    brel.FillBoard();
  }
};

TEST_F(BonusWord, LengthFollowsBoardAndDifficulty) {
  struct Case {
    std::int16_t board, difficulty;
    std::size_t shortest, longest;
  };
  // Each case bounds the bonus word's length for one board and difficulty choice; board 3 at
  // difficulty 4, for instance, must give 10 to 13 letters.
  const Case cases[] = {{3, 4, 10, 13}, {1, 1, 3, 7}, {1, 4, 3, 7}, {2, 4, 6, 10}, {3, 2, 4, 13}};
  for (const Case& c : cases)
    for (int game = 0; game < 15; ++game) {
      setUp(c.board, c.difficulty);
      brel.PlaceBonusWord();
      EXPECT_GE(brel.BonusWord.size(), c.shortest) << c.board << "/" << c.difficulty;
      EXPECT_LE(brel.BonusWord.size(), c.longest) << c.board << "/" << c.difficulty;
      EXPECT_EQ(brel.txtInputWord.Caption, "bonus word = ");
      EXPECT_EQ(brel.blahplace.Caption, brel.BonusWord);
    }
}

TEST_F(BonusWord, LettersGoToNeighbouringColumnsOnTheBoardAndNeverShareATile) {
  setUp(1, 1);
  dictionary({"cat"});
  source.varied = false;
  // Each draw is the middle of one of n equal slices, so k + 0.5 over n picks choice k. Here 2.5/6
  // starts at column 2 of 6, 1.5/3 keeps the column, 0.5/3 and 2.5/3 step left and right, and
  // 0.5/7 or 1.5/7 picks row 0 or 1.
  const float col2 = 2.5f / 6, stay = 1.5f / 3, left = 0.5f / 3, right = 2.5f / 3;
  source.draws = {0.0f, 0.0f,  // the start index
                  col2,              // start column 2
                  stay, 0.5f / 7,    // c at column 2, row 0
                  stay, 0.5f / 7,    // a: the same tile again, drawn again
                  right, 1.5f / 7,   // a at column 3, row 1
                  right, 0.5f / 7,   // t at column 4, row 0
                  left};
  // Any draw past the script returns 0.
  source.fallback = 0.0f;
  brel.PlaceBonusWord();
  EXPECT_EQ(brel.BonusWord, "cat");
  // Tiles are numbered column * 13 + row, so column 2 row 0 is 26, column 3 row 1 is 40 and column
  // 4 row 0 is 52.
  EXPECT_EQ(brel.Col[26].Caption, "c");
  EXPECT_EQ(brel.Col[40].Caption, "a");
  EXPECT_EQ(brel.Col[52].Caption, "t");
  EXPECT_EQ(brel.Col[26].Tag, "2");  // ColourTile: c is a middle letter in English
}

TEST_F(BonusWord, AColumnOffTheBoardIsDrawnAgain) {
  setUp(1, 1);
  dictionary({"cat"});
  source.varied = false;
  source.draws = {0.0f, 0.0f, 0.5f / 6,  // the start index, then column 0
                  0.0f, 0.0f,                  // column -1: again
                  0.5f, 0.0f,                  // c at 0
                  0.5f, 1.5f / 7,              // a at 1
                  0.5f, 2.5f / 7};             // t at 2
  brel.PlaceBonusWord();
  // The left step from column 0 is drawn again, then every letter stays in column 0 on rows 0, 1
  // and 2, which are tiles 0, 1 and 2.
  EXPECT_EQ(brel.Col[0].Caption, "c");
  EXPECT_EQ(brel.Col[1].Caption, "a");
  EXPECT_EQ(brel.Col[2].Caption, "t");
}

TEST_F(BonusWord, NothingInTheAttackModeAndTheOldWordStillCounts) {
  setUp(3, 1);
  brel.PlaceBonusWord();
  const std::string word = brel.BonusWord;
  ASSERT_FALSE(word.empty());
  brel.settings.SoundChoice = 0;
  // The earned flag is set so a placement that went ahead could play a sound; the empty sound list
  // shows none did.
  brel.game.BonusWordEarned = true;
  setUp(4, 1);
  brel.PlaceBonusWord();
  EXPECT_EQ(brel.BonusWord, word);
  EXPECT_EQ(brel.txtInputWord.Caption, "");
  EXPECT_TRUE(host.sounds.empty());
}

TEST_F(BonusWord, SoundSixOnlyWhenEarned) {
  brel.settings.SoundChoice = 0;
  setUp(3, 1);
  brel.PlaceBonusWord();
  EXPECT_TRUE(std::find(host.sounds.begin(), host.sounds.end(), 6) == host.sounds.end());
  brel.game.BonusWordEarned = true;
  // NewGame with the flag set plays sound 6 exactly once and clears the flag.
  brel.NewGame();
  EXPECT_EQ(std::count(host.sounds.begin(), host.sounds.end(), 6), 1);
  EXPECT_FALSE(brel.game.BonusWordEarned);
}

TEST_F(BonusWord, NoWordOfTheRightLengthMeansNoBonusWord) {
  dictionary({"cat", "dog", "ox"});  // nothing of 10 to 13 letters
  // A word from before is set so the test shows it is cleared, not kept, when no word fits.
  brel.BonusWord = "old";
  brel.settings.SoundChoice = 0;
  brel.game.BonusWordEarned = true;
  setUp(3, 4);
  brel.PlaceBonusWord();
  EXPECT_EQ(brel.BonusWord, "");
  EXPECT_EQ(brel.txtInputWord.Caption, "");
  EXPECT_TRUE(host.sounds.empty());
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(BonusWord, ASmallListAndItsEdgesAreSearched) {
  // The only word that fits is the first of the list, which the wrapping walk skips.
  dictionary({"aaaaaaaaaa", "bb", "cc", "dd"});
  setUp(3, 4);
  source.varied = false;
  // With varied off, every draw returns 0.3, so the search starts away from index 0, where the
  // only fitting word sits.
  source.fallback = 0.3f;
  brel.PlaceBonusWord();
  EXPECT_EQ(brel.BonusWord, "aaaaaaaaaa");
}

TEST_F(BonusWord, TheBoardIsNotClickedWhileItIsDealt) {
  int ticks = 0, clicksDuring = 0;
  bool dealing = true;
  host.queuedTimers.push_back([&] { ++ticks; });
  // A click counts only if it runs while the board is still being dealt; the timer callback runs
  // during NewGame, and the click must wait until after it.
  host.queued.push_back([&] { clicksDuring += dealing; });
  brel.NewGame();
  dealing = false;
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(clicksDuring, 0);
  host.doEvents();  // the held-back click comes now
  EXPECT_TRUE(host.queued.empty());
}

}  // namespace
}  // namespace zub
