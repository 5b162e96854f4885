/*
 * Checks WaitSeconds against a fake host whose clocks and queued events the tests script, and
 * checks the random helpers against fixed draws. Randomizer maps each draw in [0, 1) to an
 * integer.
 */
#include <gtest/gtest.h>

#include "game/Random.h"
#include "game/Waits.h"
#include "support/FakeHost.h"

namespace zub {
namespace {

TEST(WaitSeconds, ZeroLetsNoEventRun) {
  test::FakeHost host;
  bool ran = false;
  host.queued.push_back([&] { ran = true; });
  // A zero wait returns before any event pass, so the queued callback never runs.
  WaitSeconds(host, 0);
  EXPECT_FALSE(ran);
  EXPECT_EQ(host.eventPasses, 0);
}

TEST(WaitSeconds, LetsEventsRunUntilTheTimeHasPassed) {
  test::FakeHost host;
  host.step = 0.01;
  const double start = host.monotonic;
  int ticks = 0;
  host.queued.push_back([&] { ++ticks; });
  // A queued callback runs only once; with a step of 0.01 s, about fifty passes cover half a
  // second.
  WaitSeconds(host, 0.5);
  EXPECT_EQ(ticks, 1);
  EXPECT_GE(host.eventPasses, 49);
  EXPECT_LE(host.eventPasses, 51);
  EXPECT_GE(host.monotonic - start, 0.5 - 1e-9);
}

TEST(WaitSeconds, EndsAcrossMidnight) {
  test::FakeHost host;
  host.dayTime = 86399.9;
  host.step = 0.05;
  // The day clock wraps past 86400 during the wait, and the wait still ends: 1.0 s at 0.05 s per
  // pass takes about twenty passes.
  WaitSeconds(host, 1.0);
  EXPECT_LT(host.dayTime, 1.0);  // the day clock restarted, the wait still ended
  EXPECT_LE(host.eventPasses, 21);
}

TEST(WaitSeconds, EndsAtOnceWhenItsCallerNoLongerGoesOn) {
  test::FakeHost host;
  bool goOn = true;
  int ran = 0;
  host.queued.push_back([&] {
    goOn = false;
    host.queued.push_back([&] { ++ran; });  // would run at the next event pass
  });
  // The predicate is asked after each pass; false ends the wait at once and returns false, and a
  // zero wait only returns the predicate's answer, with no pass.
  EXPECT_FALSE(WaitSeconds(host, 0.5, [&] { return goOn; }));
  EXPECT_EQ(host.eventPasses, 1);
  EXPECT_EQ(ran, 0);
  EXPECT_TRUE(WaitSeconds(host, 0, [] { return true; }));
  EXPECT_FALSE(WaitSeconds(host, 0, [] { return false; }));
  EXPECT_EQ(host.eventPasses, 1);
}

TEST(RandomInt, CoversZeroToNMinusOne) {
  test::ScriptedRandom source;
  Randomizer random(source);
  // Each result is the draw times n, floored: 0.5*10 gives 5, 0.0999*10 gives 0, 0.1*10 gives 1,
  // and 0.99999994*32767 gives 32766.
  source.draws = {0.0f, 0.9999999f, 0.5f, 0.0999f, 0.1f, 0.99999994f};
  EXPECT_EQ(random.RandomInt(1), 0);
  EXPECT_EQ(random.RandomInt(1), 0);
  EXPECT_EQ(random.RandomInt(10), 5);
  EXPECT_EQ(random.RandomInt(10), 0);
  EXPECT_EQ(random.RandomInt(10), 1);
  EXPECT_EQ(random.RandomInt(32767), 32766);
}

TEST(SetRandomPick, KeepsOnlyTheLastDraw) {
  test::ScriptedRandom source;
  Randomizer random(source);
  source.draws = {0.25f, 0.75f};
  // 0.25*4 gives 1; the next call overwrites it with 0.75*4 = 3.
  random.SetRandomPick(4);
  EXPECT_EQ(random.RandomPick, 1);
  random.SetRandomPick(4);
  EXPECT_EQ(random.RandomPick, 3);
}

TEST(ClockSeededRandom, DrawsBelowOne) {
  ClockSeededRandom source;
  source.seed(43210.5);
  for (int i = 0; i < 100000; ++i) {
    const float r = source.next(100);
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
  }
}

}  // namespace
}  // namespace zub
