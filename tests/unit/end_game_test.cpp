/*
 * Tests how a game ends through the give-up handlers on a board fixture. In single-player games,
 * giving up adds the bonus to the score, a timed game's bonus comes from a formula of its own, and
 * the board is frozen. In two-player games, passes add to a running sum that ends the game and
 * names a winner. In these tests the score field holds player 1's points and the bonus field holds
 * player 2's.
 */
#include "game/LetterTables.h"
#include "support/AccentedText.h"
#include "support/BoardFixture.h"

namespace zub {
namespace {

using EndGame = test::BoardFixture;

TEST_F(EndGame, GivingUpAddsTheBonusAndFreezesTheBoard) {
  board({"cat"});
  brel.game.Score = 10;
  brel.game.Bonus = 40;
  brel.Timer1.Enabled = true;
  // Giving up adds 40 to 10, stops the timer, and disables every tile and the word input.
  brel.endscoreButton_Click();
  EXPECT_EQ(brel.game.Score, 50);
  EXPECT_EQ(brel.scoreboard.Caption, "50");
  EXPECT_TRUE(brel.game.GameOver);
  EXPECT_FALSE(brel.Timer1.Enabled);
  for (const Tile& t : brel.Col) EXPECT_FALSE(t.Enabled);
  EXPECT_FALSE(brel.txtInputWord.Enabled);
  // The other handler, called once the game is over, leaves the score at 50, so the bonus is not
  // added twice.
  brel.endscore_Click();  // a second call changes nothing
  EXPECT_EQ(brel.game.Score, 50);
}

TEST_F(EndGame, TheTimeBonusOfATimedGame) {
  brel.settings.TimedGame = 1;
  brel.settings.BoardChoice = 2;
  brel.settings.DiffChoice = 3;
  brel.PrepareGame();
  brel.game.TileCount = 12;
  brel.game.Clock = 95;
  brel.endscore_Click();
  EXPECT_EQ(brel.game.Bonus, 211);  // (1.5 + 3) * 68 - 95
  EXPECT_EQ(brel.game.Score, 211);
  EXPECT_TRUE(brel.bonuswin.Visible);
  EXPECT_EQ(brel.bonuswin.Caption, "211");

  brel.PrepareGame();
  brel.game.TileCount = 12;
  // The same formula gives 306 - 400 = -94; the test expects the bonus to stay 0 and the bonus
  // window to stay hidden.
  brel.game.Clock = 400;
  brel.endscore_Click();
  EXPECT_EQ(brel.game.Bonus, 0);
  EXPECT_FALSE(brel.bonuswin.Visible);
}

TEST_F(EndGame, NoTimeBonusInTheAttackMode) {
  brel.settings.TimedGame = 1;
  brel.settings.BoardChoice = 4;
  brel.PrepareGame();
  // Board 4 has no time bonus, so only the bonus set here reaches the score.
  brel.game.Bonus = 30;
  brel.endscore_Click();
  EXPECT_EQ(brel.game.Score, 30);
}

class TwoPlayerEnd : public EndGame {
 protected:
  TwoPlayerEnd() {
    brel.game.TwoPlayer = true;
    brel.game.PlayerNames = {"", "Ann", "Bob"};
  }
};

TEST_F(TwoPlayerEnd, BothPlayersPassingEndsTheGame) {
  brel.game.Score = 9;
  brel.game.Bonus = 4;
  // Player 1's pass adds 1 and player 2's adds 2, so a sum of 3 means both passed in turn.
  brel.endscoreButton_Click();  // player 1 passes: 1
  EXPECT_EQ(brel.PassSum, 1);
  EXPECT_EQ(brel.game.CurPlayer, 2);
  EXPECT_FALSE(brel.game.GameOver);
  brel.endscoreButton_Click();  // player 2 passes: 3
  EXPECT_TRUE(brel.game.GameOver);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Ann is the winner!");
  EXPECT_EQ(host.messages[0].title, "Zub!words");
  EXPECT_EQ(brel.game.Score, 9);  // no bonus is added in a two-player game
}

// The message box is handed the winner's name as the game keeps it, in Windows-1252.
TEST_F(TwoPlayerEnd, TheWinnerMessageCarriesAnAccentedNameByteForByte) {
  const std::string name = test::kAccentedName;
  // Checks every byte at or above 0x80 in the tables of languages 0 to 9, so the name exercises
  // each accented letter the game can deal.
  for (std::int16_t lang = 0; lang < 10; ++lang) {  // the name covers every table's letters
    for (char letter : letterTableOf(lang).letters) {
      if (static_cast<unsigned char>(letter) < 0x80) continue;
      EXPECT_NE(name.find(letter), std::string::npos) << lang;
    }
  }
  for (const bool secondWins : {false, true}) {
    host.messages.clear();
    brel.PrepareGame();
    brel.game.TwoPlayer = true;
    brel.game.CurPlayer = 1;
    brel.PassSum = 0;
    brel.game.PlayerNames = secondWins ? std::array<std::string, 3>{"", "Bob", name}
                                       : std::array<std::string, 3>{"", name, "Bob"};
    brel.game.Score = secondWins ? 4 : 9;
    brel.game.Bonus = secondWins ? 9 : 4;
    brel.endscore_Click();
    brel.endscore_Click();
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages[0].text, name + " is the winner!");
  }
}

TEST_F(TwoPlayerEnd, ATieHasItsOwnMessageAndSound) {
  brel.settings.SoundChoice = 0;
  brel.game.Score = brel.game.Bonus = 5;
  brel.endscore_Click();
  brel.endscore_Click();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Zub! A Tie?");
  EXPECT_EQ(host.sounds.front(), 8);  // then the high-score entries have their own
}

TEST_F(TwoPlayerEnd, ASumAboveThreeEndsNothingUntilAWordIsFound) {
  board({"cat", "xxx"});
  brel.endscore_Click();  // 1
  brel.game.CurPlayer = 1;  // player 2's word was not on the board: the turn came back
  brel.endscore_Click();  // 2
  // The sum reached 4 (1 + 1 + 2), not 3, because player 1 passed twice; the game goes on until a
  // found word resets the sum to 0.
  brel.endscore_Click();  // player 2: 4
  EXPECT_FALSE(brel.game.GameOver);
  EXPECT_EQ(brel.PassSum, 4);
  play("cat");  // player 1 finds a word
  EXPECT_EQ(brel.PassSum, 0);
}

TEST_F(TwoPlayerEnd, ANewGameStartsCountingPassesAfresh) {
  brel.PassSum = 3;
  // Starting a new game clears the carried-over 3, so it again takes exactly one pass from each
  // player (1 + 2) to end the game.
  brel.NewGame();
  brel.game.TwoPlayer = true;
  brel.endscore_Click();
  brel.endscore_Click();
  EXPECT_TRUE(brel.game.GameOver);
}

TEST_F(TwoPlayerEnd, AnEmptiedBoardEndsATwoPlayerGame) {
  board({"cat"});
  play("cat");  // player 1 scores, the turn passes; both removal calls count as passes
  EXPECT_TRUE(brel.game.GameOver);
  EXPECT_EQ(host.messages.at(0).text, "Ann is the winner!");
}

}  // namespace
}  // namespace zub
