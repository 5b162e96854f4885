/*
 * Checks the board after a word is played. Tiles above taken ones fall, and emptied columns close
 * from the right. The small board's hidden columns stay hidden, and the vowel and emptied-board
 * checks fire. Each board string lists one column from the bottom, and columns() reads the board
 * back the same way.
 */
#include "support/BoardFixture.h"

namespace zub {
namespace {

using Removal = test::BoardFixture;

// Column 0 loses its bottom three letters, so q and t fall to the bottom and slot 2 is left plain,
// with tag 0 and BackStyle 0.
TEST_F(Removal, LettersAboveFallIntoEveryGap) {
  dictionary({"cxa"});
  board({"cxaqt", "zzz"});
  play("cxa");
  EXPECT_EQ(columns(), (std::vector<std::string>{"qt", "zzz"}));
  EXPECT_EQ(brel.Col[2].Tag, "0");
  EXPECT_EQ(brel.Col[2].BackStyle, 0);
}

TEST_F(Removal, TwoGapsWithALetterBetween) {
  // c and t taken from column 0, the x between them falls one slot, the letters above two.
  board({"cxtyz", ".a"});
  dictionary({"cat"});
  for (std::int16_t t : {0, 14, 2}) brel.Col_Click(t);
  enter();
  EXPECT_EQ(columns(), (std::vector<std::string>{"xyz"}));
  // Six tiles minus the three taken leaves 3; column 1 emptied and closed.
  EXPECT_EQ(brel.game.TileCount, 3);
}

// Column 1 empties, the two columns to its right move left one, and column 3 is filler in all 13
// rows.
TEST_F(Removal, AnEmptiedColumnClosesFromTheRight) {
  board({"qq", "cat", "dd", "ee"});
  play("cat");
  EXPECT_EQ(columns(), (std::vector<std::string>{"qq", "dd", "ee"}));
  for (int r = 0; r < 13; ++r) EXPECT_TRUE(brel.Col[static_cast<std::size_t>(3 * 13 + r)].isFiller());
}

// Once Form_Load has set BoardMode 3, column 9, the tenth, also turns to filler when the columns
// close up.
TEST_F(Removal, AfterStartUpTheLastColumnOfTheLargeBoardClosesUpToo) {
  folder.write("eng_dict.txt", "cat\r\ndog\r\n");
  brel.Form_Load();  // the road of a real run, which sets the board's constants
  ASSERT_EQ(brel.game.BoardMode, 3);
  board({"qq", "rr", "ss", "dd", "cat", "uu", "vv", "ww", "xx", "yy"});
  brel.clearword_Click();  // the first game names its bonus word in the entry box
  play("cat");
  EXPECT_EQ(columns(), (std::vector<std::string>{"qq", "rr", "ss", "dd", "uu", "vv", "ww", "xx", "yy"}));
  for (int r = 0; r < 13; ++r) EXPECT_TRUE(brel.Col[static_cast<std::size_t>(9 * 13 + r)].isFiller());
}

// Each FindEmptyColumn call closes one empty column, the rightmost first (3, then 1), and clears
// GapFound once none is left, so a loop is needed to close them all.
TEST_F(Removal, TwoEmptyColumnsCloseInTwoSweeps) {
  board({"q", "", "r", "", "s"});
  std::vector<std::vector<std::string>> after;
  brel.GapFound = true;
  std::vector<std::int16_t> emptied;
  for (int i = 0; i < 3 && brel.GapFound; ++i) {
    brel.FindEmptyColumn();
    emptied.push_back(brel.GapFound ? brel.EmptyCol : -1);
    after.push_back(columns());
  }
  EXPECT_EQ(emptied, (std::vector<std::int16_t>{3, 1, -1}));
  EXPECT_EQ(after[0], (std::vector<std::string>{"q", "", "r", "s"}));
  EXPECT_EQ(after[1], (std::vector<std::string>{"q", "r", "s"}));
}

// Board choice 1 shows six columns, and slots 78 to 129 stay hidden after a column closes.
TEST_F(Removal, TheSmallBoardsHiddenColumnsAreNeverClosed) {
  brel.settings.BoardChoice = 1;
  brel.resizer();
  board({"cat", "qq", "rr", "ss", "tt", "uu"});
  play("cat");
  EXPECT_EQ(columns(), (std::vector<std::string>{"qq", "rr", "ss", "tt", "uu"}));
  for (int i = 6 * 13; i < 130; ++i) EXPECT_FALSE(brel.Col[static_cast<std::size_t>(i)].Visible);
}

TEST_F(Removal, AWordNotOnTheBoardMovesNothing) {
  board({"dog"});
  brel.Col_Click(0);
  brel.txtInputWord_Change("cat");
  enter();
  EXPECT_EQ(columns(), (std::vector<std::string>{"dog"}));
  EXPECT_EQ(brel.Col[0].BackColor, kButtonFace);
  EXPECT_EQ(brel.txtInputWord.Caption, "");
}

// 12 tiles minus cat leaves 9 with no vowel, so the message and sound 4 appear but the game goes
// on. With 10 left the check does not run, and the played word stays echoed.
TEST_F(Removal, NoMoreVowels) {
  brel.settings.BoardChoice = 1;
  brel.resizer();
  brel.settings.SoundChoice = 0;
  board({"catxxxxxx", "xxx"});  // 12 tiles: after cat, 9 without a vowel
  play("cat");
  EXPECT_EQ(brel.blahplace.Caption, "No more vowels.");
  EXPECT_EQ(host.sounds.back(), 4);
  EXPECT_FALSE(brel.game.GameOver);

  brel.blahplace.Caption.clear();
  board({"catxxxxxx", "xxxx"});  // 10 left: no check
  play("cat");
  EXPECT_EQ(brel.blahplace.Caption, "cat");  // the echo of the word stays
}

// é and ö are not taken as vowels, while a board holding y gives no message.
TEST_F(Removal, AccentedVowelsDoNotCount) {
  board({"\xE9\xF6q"});
  brel.CheckVowels();
  EXPECT_EQ(brel.blahplace.Caption, "No more vowels.");
  board({"\xE9y"});
  brel.blahplace.Caption.clear();
  brel.CheckVowels();
  EXPECT_EQ(brel.blahplace.Caption, "");
}

// Clearing the board ends the game, earns the bonus word and adds the 200 bonus to the score
// shown. It also disables the tiles and the entry box.
TEST_F(Removal, AnEmptiedBoardEndsTheGameOnce) {
  board({"cat"});
  brel.game.Bonus = 0;
  play("cat");
  EXPECT_TRUE(brel.game.GameOver);
  EXPECT_TRUE(brel.game.BonusWordEarned);
  EXPECT_EQ(brel.game.Bonus, 200);  // the clearing bonus of the Large board on Easy
  EXPECT_EQ(brel.game.Score, 201);
  EXPECT_EQ(brel.scoreboard.Caption, "201");
  EXPECT_FALSE(brel.Col[0].Enabled);
  EXPECT_FALSE(brel.txtInputWord.Enabled);
}

// On the attack board a cleared board does not end play: the attack timer keeps running and sound
// 2 plays. Sixty tiles taken before, plus cat's three, gives the 63 in the bonus.
TEST_F(Removal, AnEmptiedAttackBoardEarnsItsBonusAndPlayGoesOn) {
  brel.settings.BoardChoice = 4;
  brel.resizer();
  brel.settings.SoundChoice = 0;
  board({"cat"});
  brel.game.TilesTaken = 60;
  play("cat");
  EXPECT_TRUE(brel.AttackCleared);
  EXPECT_FALSE(brel.game.GameOver);
  EXPECT_TRUE(brel.timer_ab.Enabled);
  EXPECT_EQ(brel.game.Bonus, 6 + 100);  // CInt((63 - 50) / 2) = 6, and the cleared board's 100
  EXPECT_EQ(host.sounds.back(), 2);
}

}  // namespace
}  // namespace zub
