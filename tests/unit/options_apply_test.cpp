/*
 * Checks what the settings window's OK and Cancel do to the stored settings and to the main-window
 * callbacks that the fixture records by name. OK always saves and then applies the timed mode. It
 * repaints the background, toggles the player mode and lays out the board only for the picks that
 * changed, and it does these calls in a fixed order. A new language is accepted only after a
 * dictionary reload. Until then OK shows a message and keeps the window open. Cancel leaves the
 * settings, the player mode and the callback log untouched.
 */
#include <gtest/gtest.h>

#include "options_fixture.h"
#include "records/SettingsFile.h"

using namespace zub;

namespace {

// Settings are compared through their file text, so one string comparison covers every field.
std::string text(const Settings& s) { return SettingsText(s, 0); }

}  // namespace

// The expected order of the callbacks is background, player toggle, save, timed mode, layout. Save
// and timed mode run on every OK, even when nothing changed.
TEST(OptionsApply, OkCallsBackOnlyForWhatChangedInOrder) {
  using Calls = std::vector<std::string>;
  const struct {
    const char* what;
    std::function<void(FrmOptions&)> change;
    Calls expected;
  } cases[] = {
      {"nothing", [](FrmOptions&) {}, {"SaveSettings", "ApplyTimedMode"}},
      {"background", [](FrmOptions& w) { w.SetBackcombo(4); }, {"PaintBackground", "SaveSettings", "ApplyTimedMode"}},
      {"same background", [](FrmOptions& w) { w.SetBackcombo(2); }, {"SaveSettings", "ApplyTimedMode"}},
      {"font", [](FrmOptions& w) { w.fontop.Click(2); }, {"SaveSettings", "ApplyTimedMode", "LayoutBoard"}},
      {"players", [](FrmOptions& w) { w.playop.Click(1); },
       {"TwoPlayerToggle(TwoPlayer=0)", "SaveSettings", "ApplyTimedMode"}},
      {"players back", [](FrmOptions& w) { w.playop.Click(1), w.playop.Click(0); }, {"SaveSettings", "ApplyTimedMode"}},
      {"timed, sounds, vowels, word file",
       [](FrmOptions& w) { w.timeop.Click(1), w.soundop.Click(0), w.SetVslider(10), w.opSW.Click(1); },
       {"SaveSettings", "ApplyTimedMode"}},
      {"everything",
       [](FrmOptions& w) { w.SetBackcombo(0), w.fontop.Click(1), w.playop.Click(1), w.timeop.Click(1); },
       {"PaintBackground", "TwoPlayerToggle(TwoPlayer=0)", "SaveSettings", "ApplyTimedMode", "LayoutBoard"}},
  };
  for (const auto& c : cases) {
    test::OptionsFixture f;
    f.settings.BackChoice = 2;
    auto form = f.open();
    c.change(*form);
    // Picks in the window call nothing back before OK.
    EXPECT_TRUE(f.calls.empty()) << c.what;
    form->cmdOK_Click();
    EXPECT_EQ(f.calls, c.expected) << c.what;
    // OK unloads the window in every case.
    EXPECT_FALSE(form->Loaded) << c.what;
  }
}

// The callbacks are replaced here so that they take snapshots of the settings. The toggle flips
// TwoPlayer itself, as the main window would.
TEST(OptionsApply, TheCallbacksSeeTheNewSettingsAndTheOldPlayerMode) {
  test::OptionsFixture f;
  f.game.TwoPlayer = true;
  Settings atBackground, atToggle;
  auto ctx = f.context();
  ctx.callbacks.PaintBackground = [&] { atBackground = f.settings; };
  ctx.callbacks.TwoPlayerToggle = [&] {
    EXPECT_TRUE(f.game.TwoPlayer);  // the toggle starts from the mode before the change
    atToggle = f.settings;
    f.game.TwoPlayer = !f.game.TwoPlayer;
  };
  FrmOptions form(ctx);
  form.SetFromSettings();
  form.Form_Activate();
  form.SetBackcombo(5);
  form.fontop.Click(1);
  form.soundop.Click(0);
  form.timeop.Click(1);
  form.SetVslider(0);
  // Picking one player while TwoPlayer is true is a change, so the toggle runs.
  form.playop.Click(0);
  form.cmdOK_Click();
  EXPECT_EQ(atBackground.BackChoice, 5);
  // The new game the toggle starts is dealt with every new setting.
  EXPECT_EQ(atToggle.FontChoice, 1);
  EXPECT_EQ(atToggle.SoundChoice, 0);
  EXPECT_EQ(atToggle.TimedGame, 1);
  EXPECT_EQ(atToggle.VowelAdjust, 0);
  EXPECT_EQ(atToggle.BackChoice, 5);
  EXPECT_FALSE(f.game.TwoPlayer);
  // SaveSettings stored exactly the final settings.
  EXPECT_EQ(text(f.saved), text(f.settings));
}

// Every kind of pick is made, including a language that is installed, and then the window is
// cancelled.
TEST(OptionsApply, CancelChangesNothing) {
  test::OptionsFixture f;
  f.folder.write("ger_dict.txt", "katze\r\n");
  f.settings.BackChoice = 3;
  f.settings.TimedGame = 1;
  f.game.TwoPlayer = true;
  const std::string before = text(f.settings);
  auto form = f.open();
  form->langs.Click(1);
  form->fontop.Click(2);
  form->soundop.Click(0);
  form->playop.Click(0);
  form->timeop.Click(0);
  form->opSW.Click(1);
  form->SetBackcombo(9);
  form->SetVslider(0);
  form->cmdCancel_Click();
  EXPECT_FALSE(form->Loaded);
  EXPECT_EQ(text(f.settings), before);
  EXPECT_TRUE(f.game.TwoPlayer);
  EXPECT_TRUE(f.calls.empty());
}

// A new language picked without a reload stops OK with a message, and the window stays open with
// no callbacks.
TEST(OptionsApply, ANewLanguageWithoutReloadIsRefusedButKept) {
  test::OptionsFixture f;
  f.folder.write("ger_dict.txt", "katze\r\n");
  auto form = f.open();
  form->langs.Click(1);
  form->opSW.Click(1);
  form->fontop.Click(2);
  form->cmdOK_Click();
  ASSERT_EQ(f.host.messages.size(), 1u);
  EXPECT_EQ(f.host.messages[0].text, "Click Reload Dictionary to load the new language.");
  EXPECT_EQ(f.host.messages[0].title, "Zub!words");
  EXPECT_EQ(f.host.messages[0].buttons, MsgButtons::Ok);
  EXPECT_TRUE(form->Visible);
  EXPECT_TRUE(f.calls.empty());
  // The language and word-file picks are already stored by the time OK refuses, but the font pick
  // is not, so it stays at 0.
  EXPECT_EQ(f.settings.LangIndex, 1);
  EXPECT_EQ(f.settings.SaveDezez, 1);
  EXPECT_EQ(f.settings.FontChoice, 0);
  form->cmdCancel_Click();
  EXPECT_EQ(f.settings.LangIndex, 1);  // the next game draws German letters
}

// Reload writes the picked language into the settings before LoadDezez runs, so the log shows
// LangIndex 1. The OK after it is then accepted.
TEST(OptionsApply, ANewLanguageAfterReloadIsAccepted) {
  test::OptionsFixture f;
  f.folder.write("ger_dict.txt", "katze\r\n");
  auto form = f.open();
  form->langs.Click(1);
  form->cmdReloadDict_Click();
  form->cmdOK_Click();
  EXPECT_TRUE(f.host.messages.empty());
  EXPECT_EQ(f.calls, (std::vector<std::string>{"LoadDezez(LangIndex=1)", "SaveSettings", "ApplyTimedMode"}));
  EXPECT_EQ(f.saved.LangIndex, 1);
  EXPECT_FALSE(form->Loaded);
}

// The reload counts only for the language it loaded. Picking French (index 4) after reloading
// German asks for a reload again.
TEST(OptionsApply, PickingAnotherInstalledLanguageAfterReloadAsksForReloadAgain) {
  test::OptionsFixture f;
  for (const char* file : {"ger_dict.txt", "fre_dict.txt"}) f.folder.write(file, "x\r\n");
  auto form = f.open();
  form->langs.Click(1);
  form->cmdReloadDict_Click();
  form->langs.Click(4);
  form->cmdOK_Click();
  ASSERT_EQ(f.host.messages.size(), 1u);
  EXPECT_TRUE(form->Visible);
  EXPECT_EQ(f.settings.LangIndex, 4);
}
