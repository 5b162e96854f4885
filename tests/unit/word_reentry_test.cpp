// What may happen while a word is being handled: its waits let clicks, keys, menus and timers run.
#include <functional>
#include <utility>
#include <vector>

#include "support/BoardFixture.h"

namespace zub {
namespace {

class WhileAWordIsHandled : public test::BoardFixture {
 protected:
  // Runs the action at the first event pass after the word's first tile was taken.
  void onceATileIsTaken(std::function<void()> action) {
    host.queued.push_back([this, action] {
      if (brel.FoundNext > 1) action();
      else onceATileIsTaken(action);
    });
  }
};

TEST_F(WhileAWordIsHandled, ANewGameStopsTheWordQuietly) {
  board({"cat", "dog"});
  bool once = false;
  std::string dealt;
  host.queued.push_back([&] {
    if (once) return;
    once = true;
    brel.NewGame();
    for (const Tile& t : brel.Col) dealt += t.Caption;
  });
  play("cat");
  std::string now;
  for (const Tile& t : brel.Col) now += t.Caption;
  EXPECT_EQ(now, dealt);  // the new board is left as it was dealt
  EXPECT_EQ(brel.game.Score, 0);
  EXPECT_EQ(brel.game.TileCount, 130);
  EXPECT_FALSE(brel.InputLocked.locked());
  EXPECT_EQ(brel.FoundNext, 1);
}

TEST_F(WhileAWordIsHandled, GiveUpDoesNothing) {
  board({"cat", "dog"});
  host.queued.push_back([&] { brel.endscoreButton_Click(); });
  play("cat");
  EXPECT_FALSE(brel.game.GameOver);
  EXPECT_EQ(brel.game.Score, 1);
}

TEST_F(WhileAWordIsHandled, ClicksAreClearedWithTheWord) {
  board({"cat", "dog"});
  host.queued.push_back([&] { brel.Col_Click(13); });
  play("cat");
  EXPECT_EQ(brel.txtInputWord.Caption, "");
  EXPECT_EQ(brel.ClickPath[0], 0);
  EXPECT_EQ(brel.ClickPath[1], -1);
}

TEST_F(WhileAWordIsHandled, APauseKeepsItsOwnLock) {
  board({"cat", "dog"});
  host.queued.push_back([&] { brel.InputLocked.pause = true; });
  play("cat");
  EXPECT_TRUE(brel.InputLocked.locked());  // the word's end does not unlock a pause
  EXPECT_FALSE(brel.InputLocked.word);
}

TEST_F(WhileAWordIsHandled, AnAbandonedWordLeavesNothingForTheNext) {
  dictionary({"cat", "dog", "dot"});
  brel.settings.SoundChoice = 0;
  const std::vector<std::pair<const char*, void (Brel::*)()>> roads = {
      {"New Game", &Brel::mnuNewgame_Click},
      {"StartOver", &Brel::mnuRestart_Click},
      {"Back Up", &Brel::mnuBacker_Click},
  };
  for (const auto& [name, road] : roads) {
    SCOPED_TRACE(name);
    board({"cat", "xxx", "dog"});
    for (const std::int16_t tile : {0, 1, 2}) brel.Col_Click(tile);
    onceATileIsTaken([&, road = road] { (brel.*road)(); });
    enter();
    EXPECT_FALSE(brel.InputLocked.word);
    EXPECT_FALSE(brel.WordFound);
    EXPECT_EQ(brel.FoundNext, 1);
    EXPECT_EQ(brel.WordValue, 0);
    EXPECT_EQ(brel.SearchPath[0], 0);
    EXPECT_EQ(brel.ClickPath[0], 0);
    for (std::size_t k = 1; k < brel.ClickPath.size(); ++k) EXPECT_EQ(brel.ClickPath[k], -1) << k;
    for (const Tile& t : brel.Col) EXPECT_EQ(t.BackColor, kButtonFace);

    // "dot" is not on the board: it must change nothing.
    board({"cat", "xxx", "dog"});
    brel.txtInputWord_MouseDown();  // a new game's bonus-word prompt goes
    const auto score = brel.game.Score;
    play("dot");
    EXPECT_EQ(columns(), (std::vector<std::string>{"cat", "xxx", "dog"}));
    EXPECT_EQ(brel.game.Score, score);
  }
}

}  // namespace
}  // namespace zub
