/*
 * Checks the turn-length box for timed two-player games. It covers how TurnLengthFromText turns
 * typed text into seconds, how each edit is stored at once, how a stored length outside the range
 * is corrected on opening, and when the box is shown. A text that gives no whole number from 2 to
 * 3600 becomes 30.
 */
#include <gtest/gtest.h>

#include "options/TurnSeconds.h"
#include "options_fixture.h"

using namespace zub;

// Fractions round half to even, so 2.5 gives 2 and 3.5 gives 4. Trailing letters are dropped, but
// a leading space gives 30. A value that rounds above 3600, such as 3600.6, gives 30.
TEST(TurnSeconds, TextGivesTheTurnLength) {
  const struct {
    const char* text;
    int seconds;
  } cases[] = {
      {"2", 2},       {"3600", 3600}, {"45", 45},   {"45secs", 45}, {"2.5", 2},    {"3.5", 4},
      {"1.5", 2},     {"3600.5", 3600},              {"1", 30},     {"0", 30},     {"-5", 30},
      {"3601", 30},   {"3600.6", 30}, {"abc", 30},  {"", 30},      {" 45", 30},   {"99999999999999999999999", 30},
      {"32770", 30},  {"65538", 30},  {".", 30},
  };
  for (const auto& c : cases) EXPECT_EQ(TurnLengthFromText(c.text), c.seconds) << '"' << c.text << '"';
}

// Each edit writes the setting at once: "4" gives 4, while "" and "1" give 30. Cancel leaves the
// last typed length in place and calls nothing back.
TEST(TurnSeconds, EveryChangeOfTheBoxIsStoredAtOnce) {
  test::OptionsFixture f;
  f.settings.TurnLength = 45;
  auto form = f.open();
  EXPECT_EQ(form->Text1.Caption, "45");
  std::vector<int> seen;
  for (const char* text : {"4", "", "1", "12", "120"}) {
    form->SetText1(text);
    seen.push_back(f.settings.TurnLength);
  }
  EXPECT_EQ(seen, (std::vector<int>{4, 30, 30, 12, 120}));
  form->cmdCancel_Click();  // the typed length stays
  EXPECT_EQ(f.settings.TurnLength, 120);
  EXPECT_TRUE(f.calls.empty());
}

// The box keeps showing "1", but the stored length is corrected to 30.
TEST(TurnSeconds, AnOutOfRangeStoredLengthBecomesThirtyOnOpening) {
  test::OptionsFixture f;
  f.settings.TurnLength = 1;
  auto form = f.open();
  EXPECT_EQ(form->Text1.Caption, "1");
  EXPECT_EQ(f.settings.TurnLength, 30);
}

// The box and its label show only when both two players and the timed game are picked, and they
// follow both picks while the window is open.
TEST(TurnSeconds, TheBoxShowsOnlyForTimedTwoPlayerGames) {
  for (bool two : {false, true})
    for (std::int16_t timed : {0, 1}) {
      test::OptionsFixture f;
      f.game.TwoPlayer = two;
      f.settings.TimedGame = timed;
      auto form = f.open();
      const bool expected = two && timed == 1;
      EXPECT_EQ(form->Text1.Visible, expected) << two << timed;
      EXPECT_EQ(form->Label1.Visible, expected) << two << timed;
    }
  // And it follows the picks while the window is open.
  test::OptionsFixture f;
  auto form = f.open();
  form->playop.Click(1);
  EXPECT_FALSE(form->Text1.Visible);
  form->timeop.Click(1);
  EXPECT_TRUE(form->Text1.Visible);
  EXPECT_TRUE(form->Label1.Visible);
  form->playop.Click(0);
  EXPECT_FALSE(form->Text1.Visible);
  form->playop.Click(1);
  form->timeop.Click(0);
  EXPECT_FALSE(form->Label1.Visible);
}
