/*
 * Checks how the settings window shows the stored settings and how it stores picks. The check
 * covers the option groups, the background list, the vowel slider, the rules that enable options,
 * and the menu command that opens the window. A pick changes only the window until OK, and then it
 * is written into the Settings. The player group follows GameState rather than Settings. Groups
 * take clicks and code selections through one handler, with the rules for when that handler runs
 * tested here.
 */
#include <gtest/gtest.h>

#include "options_fixture.h"
#include "records/SettingsFile.h"

using namespace zub;

namespace {

// Pairs a window group with the Settings field it edits, through member pointers, so one loop
// covers the four simple groups.
struct GroupCase {
  const char* name;
  OptionGroup FrmOptions::*group;
  std::int16_t Settings::*setting;
};

const GroupCase kGroups[] = {
    {"fontop", &FrmOptions::fontop, &Settings::FontChoice},
    {"soundop", &FrmOptions::soundop, &Settings::SoundChoice},
    {"timeop", &FrmOptions::timeop, &Settings::TimedGame},
    {"opSW", &FrmOptions::opSW, &Settings::SaveDezez},
};

}  // namespace

TEST(OptionsForm, EachGroupShowsTheStoredValueAndStoresTheClickedIndex) {
  for (const GroupCase& c : kGroups) {
    // The button count comes from a throwaway window, so the loops reach every button of the
    // group.
    const std::size_t count = (test::OptionsFixture{}.open().get()->*c.group).size();
    // Every stored value is tried against every click, including a click on the value already
    // stored.
    for (std::size_t stored = 0; stored < count; ++stored)
      for (std::size_t clicked = 0; clicked < count; ++clicked) {
        test::OptionsFixture f;
        f.settings.*c.setting = static_cast<std::int16_t>(stored);
        auto form = f.open();
        OptionGroup& group = (*form).*c.group;
        EXPECT_EQ(group.selected(), static_cast<int>(stored)) << c.name;
        group.Click(static_cast<int>(clicked));
        EXPECT_EQ(group.selected(), static_cast<int>(clicked)) << c.name;
        EXPECT_EQ(f.settings.*c.setting, static_cast<std::int16_t>(stored)) << c.name << ": a pick waits for OK";
        form->cmdOK_Click();
        EXPECT_EQ(f.settings.*c.setting, static_cast<std::int16_t>(clicked)) << c.name << ' ' << stored << "->" << clicked;
        EXPECT_FALSE(form->Loaded);
      }
  }
}

// Font picks 0, 1 and 2 give window scales 1.0, 1.4 and 1.6. Sound pick 0 turns sound on, where
// SoundChoice 1 had it off.
TEST(OptionsForm, FontAndSoundPicksCarryTheScaleAndTheSoundSwitch) {
  const double scales[] = {1.0, 1.4, 1.6};
  for (int font = 0; font < 3; ++font) {
    test::OptionsFixture f;
    f.settings.SoundChoice = 1;
    auto form = f.open();
    form->fontop.Click(font);
    form->soundop.Click(0);
    form->cmdOK_Click();
    EXPECT_DOUBLE_EQ(f.settings.WinScale(), scales[font]);
    EXPECT_TRUE(f.settings.SoundOn());
  }
}

// The player group and both player counts come from GameState.TwoPlayer. The list and the slider
// come from Settings.
TEST(OptionsForm, PlayersGroupFollowsTheGameAndListAndSliderTheSettings) {
  test::OptionsFixture f;
  f.game.TwoPlayer = true;
  f.settings.BackChoice = 7;
  f.settings.VowelAdjust = 3;
  auto form = f.open();
  EXPECT_EQ(form->playop.selected(), 1);
  EXPECT_EQ(form->PlayersPick, 2);
  EXPECT_EQ(form->PlayersAtOpen, 2);
  EXPECT_EQ(form->backcombo.ListIndex, 7);
  EXPECT_EQ(form->backcombo.List.at(7), "Yellow Spider");
  // The background list has 11 entries, and the slider runs from 0 to 10.
  EXPECT_EQ(form->backcombo.List.size(), 11u);
  EXPECT_EQ(form->Vslider.Value, 3);
  EXPECT_EQ(form->Vslider.Min, 0);
  EXPECT_EQ(form->Vslider.Max, 10);
  form->SetBackcombo(10);
  form->SetVslider(9);
  form->cmdOK_Click();
  EXPECT_EQ(f.settings.BackChoice, 10);
  EXPECT_EQ(f.settings.VowelAdjust, 9);
}

// The window is built without SetFromSettings or Form_Activate, so no button is selected and none
// is bold.
TEST(OptionsForm, AWindowFreshlyBuiltHasEveryOptionUnselected) {
  test::OptionsFixture f;
  FrmOptions form(f.context());
  EXPECT_EQ(form.Caption, "Zub! Options!");
  for (OptionGroup* g : {&form.langs, &form.fontop, &form.soundop, &form.playop, &form.timeop, &form.opSW}) {
    EXPECT_EQ(g->selected(), -1);
    for (std::size_t i = 0; i < g->size(); ++i) EXPECT_FALSE((*g)[i].FontBold);
  }
  EXPECT_EQ(form.langs[8].Caption, "Old English");
  EXPECT_EQ(form.timeop[1].Caption, "On");
  // The "On" button of the timed group sits to the left of its button 0.
  EXPECT_LT(form.timeop[1].Left, form.timeop[0].Left);
  EXPECT_EQ(form.cmdViewDezezToolTip, "View Word File");
  EXPECT_FALSE(form.Busy);
}

// Board mode 4 with the game still in play greys out both timed buttons and both player buttons.
// An ended game, or board mode 3, leaves them enabled.
TEST(OptionsForm, AnAttackGameInPlayGreysTheTimedAndPlayersOptions) {
  const struct {
    std::int16_t board;
    bool over;
    bool enabled;
  } cases[] = {{4, false, false}, {4, true, true}, {3, false, true}};
  for (const auto& c : cases) {
    test::OptionsFixture f;
    f.game.BoardMode = c.board;
    f.game.GameOver = c.over;
    f.settings.TimedGame = 1;
    auto form = f.open();
    for (OptionGroup* g : {&form->timeop, &form->playop})
      for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ((*g)[i].Enabled, c.enabled) << c.board << c.over;
    for (OptionGroup* g : {&form->fontop, &form->soundop, &form->opSW}) EXPECT_TRUE((*g)[0].Enabled);
    // A disabled option takes no click.
    form->timeop.Click(0);
    form->playop.Click(1);
    // With the group disabled, the timed choice stays at the stored 1 and PlayersPick stays at 1.
    EXPECT_EQ(form->timeop.selected(), c.enabled ? 0 : 1);
    EXPECT_EQ(form->PlayersPick, c.enabled ? 2 : 1);
  }
}

// FontPick is the value the handler writes, so setting it by hand shows whether the handler ran.
TEST(OptionsForm, ASelectionByCodeRunsItsHandlerOnlyWhenItChanges) {
  test::OptionsFixture f;
  auto form = f.open();
  form->FontPick = 2;  // stands in for a handler run
  form->fontop.Select(0);
  EXPECT_EQ(form->FontPick, 2);
  form->fontop.Select(1);
  EXPECT_EQ(form->FontPick, 1);
  form->fontop.Select(7);  // no such button
  EXPECT_EQ(form->fontop.selected(), 1);
  form->FontPick = 2;
  form->fontop.Click(1);  // a click on the selected button still reports
  EXPECT_EQ(form->FontPick, 1);
}

// The fake host runs the handler in place of showing the window modally. The handler sees the
// filled window, makes picks and presses OK.
TEST(OptionsForm, TheMenuCommandFillsShowsAndAppliesTheWindow) {
  test::OptionsFixture f;
  f.settings.VowelAdjust = 2;
  f.settings.SaveDezez = 1;
  int seenVowels = -1, seenSave = -1;
  f.host.answer<FrmOptions>([&](FrmOptions& form) {
    seenVowels = form.Vslider.Value;
    seenSave = form.opSW.selected();
    form.SetVslider(8);
    form.opSW.Click(0);
    form.cmdOK_Click();
  });
  mnuOpPage_Click(f.context());
  EXPECT_EQ(f.host.timesShown<FrmOptions>(), 1);
  EXPECT_EQ(seenVowels, 2);
  EXPECT_EQ(seenSave, 1);
  EXPECT_EQ(f.settings.VowelAdjust, 8);
  EXPECT_EQ(f.settings.SaveDezez, 0);
  // Only the save and timed-mode callbacks run, because no pick needing another callback was made.
  EXPECT_EQ(f.calls, (std::vector<std::string>{"SaveSettings", "ApplyTimedMode"}));
}
