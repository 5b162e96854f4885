/*
 * Tests word entry on the board form brel, built on columns "cat", "xxx" and "dog", where tiles 0
 * to 2 spell cat. Typing, tile clicks, backspace and text edits must keep ClickPath in step with
 * the input box: entry 0 holds the letter count and entry k the tile clicked for letter k, or -1
 * for a typed one. Enter, SubmitWord and the buttons then look the word up, and callbacks queued
 * on host run while a word is being handled, so tests can inspect or act on the form mid-way.
 */
#include "support/BoardFixture.h"

namespace zub {
namespace {

class WordEntry : public test::BoardFixture {
 protected:
  WordEntry() { board({"cat", "xxx", "dog"}); }
  // Returns ClickPath entries 0 to upTo, so the count and the first upTo letters' tiles compare in
  // one check.
  std::vector<int> path(int upTo) const {
    std::vector<int> out;
    for (int k = 0; k <= upTo; ++k) out.push_back(brel.ClickPath[static_cast<std::size_t>(k)]);
    return out;
  }
};

TEST_F(WordEntry, TypingKeepsTheClickedPathInStep) {
  type("c");
  EXPECT_EQ(path(1), (std::vector<int>{1, -1}));
  type("at");
  EXPECT_EQ(path(3), (std::vector<int>{3, -1, -1, -1}));
  EXPECT_EQ(brel.txtInputWord.Caption, "cat");
  // Enter counts as a key before the word is handled.
  std::vector<int> during;
  host.queued.push_back([&] { during = path(4); });
  enter();
  // During handling the count is already 4, and the Enter's own entry reads -1 like the typed
  // letters.
  EXPECT_EQ(during, (std::vector<int>{4, -1, -1, -1, -1}));
}

TEST_F(WordEntry, ClickingTilesBuildsTheWord) {
  for (std::int16_t t : {0, 1, 2}) brel.Col_Click(t);
  EXPECT_EQ(brel.txtInputWord.Caption, "cat");
  // The count is 3 and each letter records its tile: 0, 1 and 2.
  EXPECT_EQ(path(3), (std::vector<int>{3, 0, 1, 2}));
  for (int t : {0, 1, 2}) EXPECT_EQ(brel.Col[static_cast<std::size_t>(t)].BackColor, kClicked);
  brel.Col_Click(1);   // already clicked
  brel.Col_Click(5);   // an empty slot
  brel.Col_Click(-1);  // no such tile
  EXPECT_EQ(brel.txtInputWord.Caption, "cat");
  // The refused clicks left the count at 3.
  EXPECT_EQ(brel.ClickPath[0], 3);
}

TEST_F(WordEntry, TypedAndClickedLettersMix) {
  type("c");
  brel.Col_Click(1);
  brel.Col_Click(2);
  // The typed c records -1, while the clicked a and t record tiles 1 and 2.
  EXPECT_EQ(path(3), (std::vector<int>{3, -1, 1, 2}));
}

TEST_F(WordEntry, TheBonusPromptIsClearedByAClickOrAPressInTheBox) {
  // Only the exact prompt "bonus word = " is cleared: a tile click replaces it with the clicked
  // letter, a press in the box empties it, and the text without " = " stays.
  brel.txtInputWord.Caption = "bonus word = ";
  brel.Col_Click(0);
  EXPECT_EQ(brel.txtInputWord.Caption, "c");
  brel.txtInputWord.Caption = "bonus word = ";
  brel.txtInputWord_MouseDown();
  EXPECT_EQ(brel.txtInputWord.Caption, "");
  brel.txtInputWord.Caption = "bonus word";
  brel.txtInputWord_MouseDown();
  EXPECT_EQ(brel.txtInputWord.Caption, "bonus word");
}

TEST_F(WordEntry, TheBoxHoldsThirtyFiveLetters) {
  type(std::string(35, 'q'));
  // The 36th letter, typed or clicked, is refused; key code 8 is backspace and lowers both the
  // text and the count to 34.
  type("q");
  EXPECT_EQ(brel.txtInputWord.Caption.size(), 35u);
  EXPECT_EQ(brel.ClickPath[0], 35);
  brel.Col_Click(0);
  EXPECT_EQ(brel.txtInputWord.Caption.size(), 35u);
  brel.txtInputWord_KeyPress(8);
  EXPECT_EQ(brel.txtInputWord.Caption.size(), 34u);
  EXPECT_EQ(brel.ClickPath[0], 34);
  type("q");
  enter();  // looked up, not in the dictionary
  // After a failed lookup the message line says so and the box is emptied.
  EXPECT_EQ(brel.blahplace.Caption, "Not a valid word");
  EXPECT_EQ(brel.txtInputWord.Caption, "");
}

TEST_F(WordEntry, BackspaceLowersTheCountNotBelowZero) {
  brel.Col_Click(0);
  brel.Col_Click(1);
  brel.txtInputWord_KeyPress(8);
  EXPECT_EQ(brel.ClickPath[0], 1);
  EXPECT_EQ(brel.ClickPath[2], 1);  // the entry past the text is cleared, the last one kept
  EXPECT_EQ(brel.ClickPath[3], -1);
  EXPECT_EQ(brel.txtInputWord.Caption, "c");
  // Two more backspaces on one letter: the count stops at 0 rather than going negative.
  brel.txtInputWord_KeyPress(8);
  brel.txtInputWord_KeyPress(8);
  EXPECT_EQ(brel.ClickPath[0], 0);
  EXPECT_EQ(brel.txtInputWord.Caption, "");
}

TEST_F(WordEntry, AnEditInsideTheTextForgetsTheClickedTilesFromThereOn) {
  for (std::int16_t t : {0, 1, 2}) brel.Col_Click(t);
  // An edit keeps the entries before the first changed letter: cat to cot changes position 2, so c
  // keeps tile 0 and the rest become -1; "cotton" then counts 6 letters, and 40 letters are cut to
  // 35.
  brel.txtInputWord_Change("cot");  // the a replaced in the middle
  EXPECT_EQ(path(3), (std::vector<int>{3, 0, -1, -1}));
  brel.txtInputWord_Change("cotton");  // a paste at the end
  EXPECT_EQ(path(6), (std::vector<int>{6, 0, -1, -1, -1, -1, -1}));
  brel.txtInputWord_Change(std::string(40, 'x'));
  EXPECT_EQ(brel.txtInputWord.Caption.size(), 35u);
  EXPECT_EQ(brel.ClickPath[0], 35);
}

TEST_F(WordEntry, RefusedWords) {
  brel.blahplace.Caption = "old";
  // An empty box clears the message line, and a too-short word shows its text as typed; after an
  // invalid word each tile still holds one letter, input is unlocked, BadWord is false, the count
  // is 0 and no message box was raised.
  enter();  // an empty box
  EXPECT_EQ(brel.blahplace.Caption, "");
  play("ox");  // too short in English: no message, the raw text stays
  EXPECT_EQ(brel.blahplace.Caption, "ox");
  play("cta");
  EXPECT_EQ(brel.blahplace.Caption, "Not a valid word");
  for (int t : {0, 1, 2}) EXPECT_EQ(brel.Col[static_cast<std::size_t>(t)].Caption.size(), 1u);
  EXPECT_FALSE(brel.InputLocked.locked());
  EXPECT_FALSE(brel.BadWord);
  EXPECT_EQ(brel.ClickPath[0], 0);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(WordEntry, OldEnglishLooksUpTwoLetterWords) {
  // MinWordLen 2 lets a two-letter word be looked up; playing OX removes the board's only column.
  brel.MinWordLen = 2;
  board({"ox"});
  play("OX");
  EXPECT_EQ(columns(), std::vector<std::string>{});
}

TEST_F(WordEntry, CapitalsAreLookedUpInLowerCaseAndEchoedAsTyped) {
  std::string echoed;
  // While the word is handled the message line echoes CAT as typed, yet the lookup in lower case
  // finds cat and removes its column.
  host.queued.push_back([&] { echoed = brel.blahplace.Caption; });
  play("CAT");
  EXPECT_EQ(echoed, "CAT");
  EXPECT_EQ(columns(), (std::vector<std::string>{"xxx", "dog"}));
}

TEST_F(WordEntry, EnterWhileAWordIsHandledDoesNothing) {
  int nested = 0;
  // Inside the handling of cat, a second word sent by Enter, SubmitWord or a double click must
  // score nothing and leave dog on the board.
  host.queued.push_back([&] {
    type("dog");
    const auto before = brel.game.Score;
    enter();
    brel.SubmitWord();
    brel.Col_DblClick(26);
    nested = brel.game.Score - before;
  });
  play("cat");
  EXPECT_EQ(nested, 0);
  EXPECT_EQ(columns(), (std::vector<std::string>{"xxx", "dog"}));  // dog still there
  EXPECT_FALSE(brel.InputLocked.locked());
}

TEST_F(WordEntry, SpecialWordsPlayTheirSoundsFoundOrNot) {
  brel.settings.SoundChoice = 0;
  play("sighing");  // in the dictionary, not on the board
  play("zub");
  EXPECT_EQ(host.sounds, (std::vector<int>{5, 1}));
}

TEST_F(WordEntry, EscMinimises) {
  // 27 is the Esc key code; another key, such as 65, must not minimise.
  brel.Form_KeyPress(27);
  EXPECT_TRUE(brel.Minimized);
  brel.Minimized = false;
  brel.Form_KeyPress(65);
  EXPECT_FALSE(brel.Minimized);
}

TEST_F(WordEntry, AnEndedGameTakesNoMoreWords) {
  // With the game over, neither SubmitWord nor the enter button takes the typed word, so cat
  // remains the first column.
  brel.game.GameOver = true;
  type("cat");
  brel.SubmitWord();
  brel.enter_Click();
  EXPECT_EQ(columns().front(), "cat");
}

TEST_F(WordEntry, ClearWordEmptiesTheSelection) {
  brel.Col_Click(0);
  // Clearing empties the text, resets the count to 0 and gives the clicked tile back its button
  // colour.
  brel.clearword_Click();
  EXPECT_EQ(brel.txtInputWord.Caption, "");
  EXPECT_EQ(brel.ClickPath[0], 0);
  EXPECT_EQ(brel.Col[0].BackColor, kButtonFace);
}

TEST_F(WordEntry, TheMessageLineShowsTheBonusWordAgain) {
  // With no bonus word set, clicking the message line leaves it empty; once one is set, the line
  // shows it.
  brel.blahplace_Click();
  EXPECT_EQ(brel.blahplace.Caption, "");
  brel.BonusWord = "zub";
  brel.blahplace_Click();
  EXPECT_EQ(brel.blahplace.Caption, "zub");
}

}  // namespace
}  // namespace zub
