/*
 * Drives the nine-letter title animation of Brel with scripted random draws and a fake host,
 * checking start positions, the rounded per-frame steps, when letters start and land, and how many
 * frames a start-up dictionary load draws. A fixture owns the temporary folder, host and random
 * source that Brel borrows. Each test builds its scene either by setting draws before
 * InitTitleAnimation or by writing eng_dict.txt before LoadDezez.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/Brel.h"
#include "game/TitleFrameClock.h"
#include "support/FakeHost.h"
#include "support/TempFolder.h"

namespace zub {
namespace {

class TitleAnimation : public ::testing::Test {
 protected:
  // Draws past the scripted ones return 0.5, so every letter after letter 0 starts at the same
  // mid-range spot in each test.
  TitleAnimation() { source.fallback = 0.5f; }

  // Letter 0 starts at (x, y); the others where the fallback draw puts them.
  void startLetter0At(int x, int y) {
    source.draws = {test::pick(x + 1500, 8800), test::pick(y + 1500, 8900)};
    // Running the initialisation again on the same Brel resets the starting points, so one fixture
    // serves every row of a table.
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
  // Draws of 0 put letter 0 at the low end of both ranges; the largest float below 1 puts the
  // fallback letter at the high end.
  source.draws = {0.0f, 0.0f};
  source.fallback = 0.99999994f;
  brel.InitTitleAnimation();
  EXPECT_EQ(start(0), std::make_pair(-1500, -1500));
  EXPECT_EQ(start(1), std::make_pair(7299, 7399));
}

TEST_F(TitleAnimation, LettersFlyInTurnAndLandExactly) {
  startLetter0At(330, -1500);
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(letter(i).Visible);

  // Frame 0 only makes every letter visible at its start.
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
  // At frame 20 the letter is set on its target, not on start plus twenty steps, so the rounding
  // of the step leaves no error.
  brel.AnimateTitle(20);
  EXPECT_EQ(at(0), std::make_pair(340, 1320));
  brel.AnimateTitle(52);
  // Letters land 720 apart from 340, so letter 8 lands on 6100.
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
  // One clock read happens per this many entries, so word counts are written as multiples of it.
  static constexpr int kEntriesPerClockRead = TitleFrameClock::kEntriesPerRead;

  void writeWords(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "word" + std::to_string(i) + "\r\n";
    folder.write("eng_dict.txt", text);
  }
};

TEST_F(TitleDuringLoad, AFastReadShowsTheFirstAndLastFramesOnly) {
  writeWords(500);
  // With the default fake clock the load ends before any frame falls due, leaving only frame 0 and
  // the final frame, and the final frame still puts every letter on its target.
  ASSERT_TRUE(brel.LoadDezez(true));
  EXPECT_EQ(host.eventPasses, 2);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(at(i), std::make_pair(i * 720 + 340, 1320));
}

TEST_F(TitleDuringLoad, FramesComeOnceMoreThanSixHundredthsOfASecondHavePassed) {
  struct Case {
    double secondsPerRead;
    int readsPerFrame;
  };
  // Steps that binary fractions hold exactly, so no sum lands on the boundary by rounding.
  const std::vector<Case> cases = {{1.0 / 8, 1}, {1.0 / 32, 2}, {1.0 / 64, 4}};
  const int reads = 60;
  writeWords(kEntriesPerClockRead * reads);
  for (const auto& c : cases) {
    test::FakeHost fresh;
    fresh.step = 0;
    // Only the clock that never restarts moves: the time of day stands still.
    fresh.clockReads = [&c](test::FakeHost& h) { h.monotonic += c.secondsPerRead; };
    // A fresh host per case keeps the event and clock counts apart, while the word file and the
    // random source are shared.
    Brel loader{fresh, randomizer, folder.path()};
    ASSERT_TRUE(loader.LoadDezez(true));
    const int frames = std::min(52, reads / c.readsPerFrame);
    EXPECT_EQ(fresh.eventPasses, 1 + frames + 1) << c.secondsPerRead;  // frame 0, the frames read, the last
  }
}

TEST_F(TitleDuringLoad, TheClockIsAskedFarLessOftenThanThereAreEntries) {
  const int entries = 20000;
  writeWords(entries);
  ASSERT_TRUE(brel.LoadDezez(true));
  EXPECT_GT(host.clockReadCount, 0);
  // Here 20000 entries must take fewer than 200 clock reads.
  EXPECT_LT(host.clockReadCount, entries / 100);
}

TEST_F(TitleDuringLoad, MidnightDoesNotStopTheFrames) {
  writeWords(kEntriesPerClockRead * 120);
  host.step = 0;
  host.dayTime = 86400.0 - 0.5;
  // 120 reads at one frame per two reads would give 60 frames, capped at 52, although the day
  // clock wraps past 86400 half a second in.
  host.clockReads = [](test::FakeHost& h) { h.advance(1.0 / 32); };  // a frame every second read
  ASSERT_TRUE(brel.LoadDezez(true));
  EXPECT_LT(host.dayTime, 86400.0 - 0.5);  // the day clock restarted during the load
  EXPECT_EQ(host.eventPasses, 1 + 52 + 1);
  EXPECT_EQ(at(8), std::make_pair(6100, 1320));
}

TEST_F(TitleDuringLoad, AReloadDrawsNoFramesAndNeverAsksTheClock) {
  writeWords(500);
  host.clockReads = [](test::FakeHost& h) { h.advance(1.0); };
  // A load passed false never animates: no event passes, no clock reads, and the letters stay
  // hidden.
  ASSERT_TRUE(brel.LoadDezez(false));
  EXPECT_EQ(host.eventPasses, 0);
  EXPECT_EQ(host.clockReadCount, 0);
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(letter(i).Visible);
}

}  // namespace
}  // namespace zub
