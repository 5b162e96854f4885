#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Brel.h"
#include "support/FakeHost.h"
#include "support/TempFolder.h"

namespace zub {
namespace {

// A draw that makes RandomInt(n) return exactly k.
float drawFor(int k, int n) { return (static_cast<float>(k) + 0.5f) / static_cast<float>(n); }

class TitleAnimation : public ::testing::Test {
 protected:
  TitleAnimation() { source.fallback = 0.5f; }

  // Letter 0 starts at (x, y); the others where the fallback draw puts them.
  void startLetter0At(int x, int y) {
    source.draws = {drawFor(x + 1500, 8800), drawFor(y + 1500, 8900)};
    brel.InitTitleAnimation();
  }
  const Label& letter(int i) const { return brel.frmSplash.lblName[static_cast<std::size_t>(i)]; }
  std::pair<int, int> at(int i) const { return {letter(i).Left, letter(i).Top}; }
  std::pair<int, int> start(int i) const {
    return {brel.TitleStartX[static_cast<std::size_t>(i)], brel.TitleStartY[static_cast<std::size_t>(i)]};
  }

  test::TempFolder folder;
  test::FakeHost host;
  test::ScriptedRandom source;
  Randomizer randomizer{source};
  Brel brel{host, randomizer, folder.path()};
};

TEST_F(TitleAnimation, StepsRoundHalfToEven) {
  struct Case {
    int startX, stepX;
  };
  // Letter 0 lands on 340.
  const std::vector<Case> cases = {{-1500, 92}, {330, 0}, {310, 2}, {350, 0}, {370, -2}, {390, -2}, {7299, -348}};
  for (const auto& c : cases) {
    startLetter0At(c.startX, -1500);
    EXPECT_EQ(brel.TitleStartX[0], c.startX);
    EXPECT_EQ(brel.TitleStepX[0], c.stepX) << c.startX;
    EXPECT_EQ(brel.TitleStepY[0], 141);  // 2820 / 20
  }
  EXPECT_EQ(brel.TitleTargetX[8], 6100);
  EXPECT_EQ(brel.TitleTargetY, 1320);
}

TEST_F(TitleAnimation, StartPositionsSpanTheirRanges) {
  source.draws = {0.0f, 0.0f};
  source.fallback = 0.99999994f;
  brel.InitTitleAnimation();
  EXPECT_EQ(start(0), std::make_pair(-1500, -1500));
  EXPECT_EQ(start(1), std::make_pair(7299, 7399));
}

TEST_F(TitleAnimation, LettersFlyInTurnAndLandExactly) {
  startLetter0At(330, -1500);
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(letter(i).Visible);

  brel.AnimateTitle(0);
  for (int i = 0; i < 9; ++i) {
    EXPECT_TRUE(letter(i).Visible);
    EXPECT_EQ(at(i), start(i));
  }
  for (std::int16_t f = 1; f <= 3; ++f) {
    brel.AnimateTitle(f);
    EXPECT_EQ(at(0), std::make_pair(330, -1500 + 141 * f));  // a step of 0.5 rounds to 0
    for (int i = 1; i < 9; ++i) EXPECT_EQ(at(i), start(i)) << "frame " << f;
  }
  brel.AnimateTitle(5);  // letter 1 starts at frame 5
  EXPECT_NE(at(1), start(1));
  brel.AnimateTitle(19);
  EXPECT_EQ(at(0), std::make_pair(330, -1500 + 141 * 19));
  brel.AnimateTitle(20);
  EXPECT_EQ(at(0), std::make_pair(340, 1320));
  brel.AnimateTitle(52);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(at(i), std::make_pair(i * 720 + 340, 1320));
  EXPECT_EQ(at(8), std::make_pair(6100, 1320));
}

TEST_F(TitleAnimation, EveryFrameLetsEventsRunOnce) {
  startLetter0At(0, 0);
  brel.AnimateTitle(0);
  brel.AnimateTitle(7);
  brel.AnimateTitle(60);
  EXPECT_EQ(host.eventPasses, 3);
}

// Counts the frames drawn during a start-up load (each frame lets events run once).
class TitleDuringLoad : public TitleAnimation {
 protected:
  void writeWords(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "word" + std::to_string(i) + "\r\n";
    folder.write("eng_dict.txt", text);
  }
};

TEST_F(TitleDuringLoad, AFastReadShowsTheFirstAndLastFramesOnly) {
  writeWords(500);
  ASSERT_TRUE(brel.LoadDezez(true));
  EXPECT_EQ(host.eventPasses, 2);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(at(i), std::make_pair(i * 720 + 340, 1320));
}

TEST_F(TitleDuringLoad, ASlowReadDrawsAFrameEverySixtiethOfASecondAtMost) {
  writeWords(500);
  host.clockReads = [](test::FakeHost& h) { h.dayTime += 0.035; };  // a frame every second entry
  ASSERT_TRUE(brel.LoadDezez(true));
  EXPECT_EQ(host.eventPasses, 1 + 52 + 1);  // frames 1 to 52 while reading, then the last one again
}

TEST_F(TitleDuringLoad, NoFramesAfterMidnightButTheLastOneComes) {
  writeWords(500);
  host.dayTime = 86400.0 - 0.5;
  host.clockReads = [](test::FakeHost& h) { h.dayTime = std::fmod(h.dayTime + 0.1, 86400.0); };
  ASSERT_TRUE(brel.LoadDezez(true));
  // Frames come until the day clock restarts (about five of them), then only the last one.
  EXPECT_GE(host.eventPasses, 1 + 3 + 1);
  EXPECT_LE(host.eventPasses, 1 + 6 + 1);
  EXPECT_EQ(at(8), std::make_pair(6100, 1320));
}

TEST_F(TitleDuringLoad, AReloadDrawsNoFrames) {
  writeWords(500);
  host.clockReads = [](test::FakeHost& h) { h.dayTime += 1.0; };
  ASSERT_TRUE(brel.LoadDezez(false));
  EXPECT_EQ(host.eventPasses, 0);
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(letter(i).Visible);
}

}  // namespace
}  // namespace zub
