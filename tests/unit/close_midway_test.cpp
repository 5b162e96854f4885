// Closing the main window ends the program at once, also in the middle of a handler's waits:
// nothing is written, shown, asked or played after it, and no other handler runs.
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>

#include "records/SettingsFile.h"
#include "support/BoardFixture.h"

namespace zub {
namespace {

class ClosingMidway;

struct Midway {
  const char* name;
  void (Brel::*close)();
  // Sets the scene, then runs the handler during whose waits the window closes.
  std::function<void(ClosingMidway&)> run;
  // The close comes in an event pass that holds the player's input back (a board being dealt).
  bool whileInputIsHeld = false;
};

void PrintTo(const Midway& m, std::ostream* os) { *os << m.name; }

class ClosingMidway : public test::BoardFixture, public ::testing::WithParamInterface<Midway> {
 public:
  Brel& model() { return brel; }
  // Plays "cat" on a board of the given columns.
  void playCat(const std::vector<std::string>& columns) {
    board(columns);
    play("cat");
  }

 protected:
  ClosingMidway() {
    brel.settings.SoundChoice = 0;
    brel.settings.SaveDezez = 1;
    auto& queue = GetParam().whileInputIsHeld ? host.queuedTimers : host.queued;
    queue.push_back([this] {
      (brel.*GetParam().close)();
      passes = host.eventPasses;
      sounds = host.sounds.size();
      messages = host.messages.size();
      windows = host.shown.size();
    });
  }
  std::set<std::string> files() const {
    std::set<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      out.insert(entry.path().filename().string());
    return out;
  }
  int passes = -1;
  std::size_t sounds = 0, messages = 0, windows = 0;
};

TEST_P(ClosingMidway, EndsTheProgramThere) {
  GetParam().run(*this);
  ASSERT_GE(passes, 0) << "the window never closed";
  EXPECT_EQ(host.endCalls, 1);
  EXPECT_EQ(host.eventPasses, passes);  // no handler ran after the close
  EXPECT_EQ(host.sounds.size(), sounds);
  EXPECT_EQ(host.messages.size(), messages);
  EXPECT_EQ(host.shown.size(), windows);
  EXPECT_EQ(files(), std::set<std::string>{kSettingsFile});  // no word file, no high scores
  EXPECT_FALSE(brel.Timer1.Enabled);
  EXPECT_FALSE(brel.timer_ab.Enabled);
}

void lastWordOfTheGame(ClosingMidway& f) {
  f.model().settings.TimedGame = 1;
  f.model().PrepareGame();
  f.playCat({"cat"});
}

void attackWord(ClosingMidway& f) {
  f.model().settings.BoardChoice = 4;
  f.model().PrepareGame();
  f.model().AB_Init();
  f.playCat({"cat", "xxxxxxxxxxxxx"});
}

void demo(ClosingMidway& f) { f.model().RunDemo(); }

void newBoardBeingDealt(ClosingMidway& f) {
  f.model().settings.TimedGame = 1;
  f.model().game.BonusWordEarned = true;  // the new bonus word would be announced with a sound
  f.model().NewGame();
}

void turnRunningOut(ClosingMidway& f) {
  Brel& brel = f.model();
  brel.game.TwoPlayer = true;
  brel.game.Clock = 1;
  brel.Timer1.Enabled = true;
  brel.Timer1_Timer();
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, ClosingMidway,
    ::testing::Values(Midway{"LastWordByCloseBox", &Brel::Form_Unload, lastWordOfTheGame},
                      Midway{"LastWordByExit", &Brel::mnuExit_Click, lastWordOfTheGame},
                      Midway{"AttackWord", &Brel::Form_Unload, attackWord},
                      Midway{"Demo", &Brel::Form_Unload, demo},
                      Midway{"NewBoardBeingDealt", &Brel::Form_Unload, newBoardBeingDealt, true},
                      Midway{"TwoPlayerTurnRunningOut", &Brel::Form_Unload, turnRunningOut}),
    [](const ::testing::TestParamInfo<Midway>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zub
