/*
 * Checks the demo. The fixture starts a board-1 game with varied draws; mnuDemo_Click then shows a
 * message, plants and plays ZUBWORDS, shows a second message and starts a new game with the large
 * board checked. The tests watch this through host.onMessage, which runs as each message is shown,
 * and through the brel.changed hook.
 */
#include "support/BoardFixture.h"

namespace zub {
namespace {

class Demo : public test::BoardFixture {
 protected:
  Demo() {
    source.varied = true;
    brel.settings.BoardChoice = 1;
    brel.NewGame();
  }
};

TEST_F(Demo, FindsThePlantedWordAndStartsAFreshLargeGame) {
  std::vector<std::string> clickedText;
  std::string plantedTags;
  host.onMessage = [&](const test::FakeHost::Message& m) {
    // At the first demo message, the tags of the planted word's eight tiles are read in the order
    // listed and joined.
    if (m.text.rfind("Demo", 0) == 0)
      for (int t : {32, 45, 44, 56, 42, 28, 14, 1}) plantedTags += brel.Col[static_cast<std::size_t>(t)].Tag;
  };
  int scoreAtEnd = -1;
  host.queued.push_back([] {});
  const auto before = host.messages.size();
  brel.changed = [&] {
    // A caption is recorded only when it grows past the last recorded one, and the bonus-word
    // prompt is skipped, so the list ends with the full word as clicked.
    if (brel.txtInputWord.Caption.size() > (clickedText.empty() ? 0 : clickedText.back().size()) &&
        brel.txtInputWord.Caption != "bonus word = ")
      clickedText.push_back(brel.txtInputWord.Caption);
    if (brel.lastword.Caption == "81") scoreAtEnd = 81;
  };
  brel.mnuDemo_Click();
  ASSERT_EQ(host.messages.size() - before, 2u);
  EXPECT_EQ(host.messages[before].text, "Demo will find the word ZUBWORDS in the middle of the board.");
  EXPECT_EQ(host.messages[before].icon, MsgIcon::Information);
  EXPECT_EQ(host.messages[before].title, "Zub!words");
  EXPECT_EQ(host.messages[before + 1].text, "The word was removed. Try it yourself in this new game. :)");
  EXPECT_EQ(plantedTags, "11231111");
  EXPECT_EQ(clickedText.back(), "zubwords");
  EXPECT_EQ(scoreAtEnd, 81);  // (11 - 3 + 1)^2
  EXPECT_TRUE(brel.mnuLBoard.Checked);
  EXPECT_EQ(brel.game.BoardMode, 3);
  EXPECT_FALSE(brel.game.GameOver);
  EXPECT_EQ(brel.game.Score, 0);
  EXPECT_EQ(brel.game.BestWord, "");  // the demo's word is never the best word
}

TEST_F(Demo, WithoutTheWordInTheDictionaryItSaysSoAndGoesOn) {
  dictionary({"cat"});
  std::string message;
  host.onMessage = [&](const test::FakeHost::Message& m) {
    // Records the status caption as the closing message appears.
    if (m.text.rfind("The word", 0) == 0) message = brel.blahplace.Caption;
  };
  brel.mnuDemo_Click();
  EXPECT_EQ(message, "Not a valid word");
  EXPECT_FALSE(brel.game.GameOver);
}

}  // namespace
}  // namespace zub
