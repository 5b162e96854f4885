#pragma once
// The main window's form model: start-up, the dictionary load, the menus and every road out.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "dictionary/WordHash.h"
#include "dictionary/WordList.h"
#include "game/FrmSplash.h"
#include "game/GameState.h"
#include "game/Random.h"
#include "platform/Controls.h"
#include "platform/Host.h"
#include "records/Settings.h"

namespace zub {

class Brel {
 public:
  Brel(Host& host, Randomizer& random, std::filesystem::path folder);

  // Start-up: the splash, settings, the dictionary and the first game.
  void Form_Load();
  // Every road out of the program comes here: the settings are written, the program ends.
  void Form_Unload();
  void Form_Terminate();
  void mnuExit_Click();

  // Reads the dictionary of LangIndex; false when the program is ending (missing file).
  bool LoadDezez(bool firsttime);

  void resizer();
  void ShowBoardSizeChecks();
  void ShowDifficultyChecks();
  void OnePlayerPanel();
  void NewGame();

  void mnuNewgame_Click() { NewGame(); }
  void mnuEasy_Click() { chooseDifficulty(1); }
  void mnuMedium_Click() { chooseDifficulty(2); }
  void mnuHard_Click() { chooseDifficulty(3); }
  void mnuKillMe_Click() { chooseDifficulty(4); }
  void mnuSBoard_Click() { chooseBoard(1); }
  void mnuMBoard_Click() { chooseBoard(2); }
  void mnuLBoard_Click() { chooseBoard(3); }
  void mnuDirodBoy_Click() { chooseBoard(4); }

  // Window
  std::string Caption;
  bool Visible = false;
  bool Unloaded = false;

  // File menu
  MenuItem mnuNewgame{"&New Game", "F2"};
  MenuItem mnuRestart{"&StartOver", ""};
  MenuItem mnuSaveGame{"&Save Game", ""};
  MenuItem mnuLoadGame{"&Load Game", ""};
  MenuItem mnuExit{"&Exit", "Ctrl+X"};
  // Options menu
  MenuItem mnuOpPage{"&Settings", ""};
  MenuItem mnuPause{"&Pause", "F8"};
  MenuItem mnuBacker{"&Back Up", "F4"};
  // Difficulty menu
  MenuItem mnuEasy{"&Easy", ""};
  MenuItem mnuMedium{"&Medium", ""};
  MenuItem mnuHard{"&Hard", ""};
  MenuItem mnuKillMe{"&Zub! Kill Me!", ""};
  // Size menu
  MenuItem mnuSBoard{"&Small", ""};
  MenuItem mnuMBoard{"&Medium", ""};
  MenuItem mnuLBoard{"&Large", ""};
  MenuItem mnuDirodBoy{"&Zub! Attack", ""};
  // Info menu
  MenuItem mnuInstruct{"&Instructions", ""};
  MenuItem mnuHighScore{"&High Scores", ""};
  MenuItem mnuDemo{"&Demo", ""};
  MenuItem mnuAbout{"&About", ""};

  Settings settings;
  GameState game;
  FrmSplash frmSplash;

  // The dictionary
  WordList Dezez;
  WordHashTable WordHash;
  std::int16_t MinWordLen = 3;
  std::int16_t MaxWordLen = 35;

  // Title animation
  std::int16_t AnimSteps = 20;
  std::int16_t TitleDelay = 4;
  std::int16_t TitleTargetY = 1320;
  std::array<std::int16_t, 9> TitleTargetX{}, TitleStartX{}, TitleStartY{}, TitleStepX{}, TitleStepY{};
  std::int16_t lastTitleFrame() const { return static_cast<std::int16_t>(TitleDelay * 8 + AnimSteps); }

  // Fixed board constants
  std::int16_t ColMax = 9;
  std::int16_t TileStride = 13;
  std::int16_t TileMax = 129;

  std::int16_t LastWordLen = 0;

  const std::filesystem::path& folder() const { return folder_; }

  std::function<void()> changed;  // the view redraws
  void notify() const {
    if (changed) changed();
  }

  // Exposed for the start-up window's tests.
  void InitTitleAnimation();
  void AnimateTitle(std::int16_t frame);

 private:
  void InitApp();
  void MissingDictionary(const std::string& file);
  void SaveSettingsNow();
  void chooseDifficulty(std::int16_t choice);
  void chooseBoard(std::int16_t choice);

  Host& host_;
  Randomizer& random_;
  std::filesystem::path folder_;
};

}  // namespace zub
