// What may happen while a word is being handled: its waits let clicks, keys, menus and timers run.
#include "support/BoardFixture.h"

namespace zub {
namespace {

using WhileAWordIsHandled = test::BoardFixture;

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

}  // namespace
}  // namespace zub
