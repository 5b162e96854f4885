#pragma once
// The main window's form model: start-up and shutdown, the dictionary load, the board and its
// layout, the letters, game set-up and the menus. Its handlers carry the window's own names.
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
#include "game/Tile.h"
#include "platform/Controls.h"
#include "platform/Host.h"
#include "records/HighScores.h"
#include "records/Settings.h"

namespace zub {

// The windows of other parts of the game that the main window's commands open.
struct BrelWindows {
  std::function<void()> Settings;
  std::function<void()> Instructions;
  std::function<void()> About;
};

class Brel {
 public:
  Brel(Host& host, Randomizer& random, std::filesystem::path folder);

  // --- Start-up and shutdown (BrelStartup.cpp)
  void Form_Load();
  void Form_Unload();  // every road out: writes the settings, ends the program
  void Form_Terminate();
  void mnuExit_Click();
  bool LoadDezez(bool firsttime);  // false when the program is ending (no dictionary)
  void InitTitleAnimation();
  void AnimateTitle(std::int16_t frame);

  // --- Board geometry and layout (BrelLayout.cpp)
  void resizer();
  void LayoutBoard();
  void LayoutPanel();
  void PaintBackground();

  // --- Letters (BrelLetters.cpp)
  void NewLetter(std::int16_t tile);
  void FillBoard();
  void AddRareLetters();
  void ColourTile(std::int16_t tile);

  // --- Game set-up (BrelNewGame.cpp)
  void NewGame();
  void PrepareGame();
  void initbasic();
  void mnuNewgame_Click() { NewGame(); }
  void ClearSelection();

  // --- Clock, timed mode and pause (BrelClock.cpp)
  void Timer1_Timer();
  void ShowTime();
  void mnuPause_Click();
  void UnPause();
  void ApplyTimedMode();

  // --- Attack mode (BrelAttack.cpp)
  void AB_Init();
  void timer_ab_Timer();
  void AttackTick();
  void DropNewLetter(std::int16_t column);

  // --- Undo and restart (BrelSnapshots.cpp)
  struct Snapshot {
    std::array<std::string, 130> Letters, Tags;
    std::array<VbColor, 130> Colors{};
  };
  void Savegame(bool tempfirst);
  void Backupgame();
  void RestartGame();
  void mnuBacker_Click();
  void mnuRestart_Click();
  Snapshot Start, Undo;
  std::int16_t StartBoard = 3, StartDiff = 1;
  std::int16_t UndoBonus = 0, UndoScore = 0, UndoTiles = 0;

  // --- The save file (BrelSaveFile.cpp)
  void mnuSaveGame_Click();
  void mnuLoadGame_Click();

  // --- Two players (BrelPlayers.cpp)
  void TwoPlayerToggle();
  void OnePlayerPanel();
  void TwoPlayerPanel();
  void SwitchPlayer();

  // --- Bonus word (BrelBonusWord.cpp)
  void PlaceBonusWord();

  // --- Word entry (BrelEntry.cpp)
  void txtInputWord_KeyPress(int keyAscii);
  // Any other edit of the entry box (a paste, a moved cursor, a replaced selection).
  void txtInputWord_Change(const std::string& text);
  void txtInputWord_MouseDown();
  void Col_Click(std::int16_t index);
  void Col_DblClick(std::int16_t index);
  void enter_Click() { SubmitWord(); }
  void clearword_Click() { ClearSelection(); }
  void blahplace_Click();
  void Form_KeyPress(int keyAscii);
  void SubmitWord();
  void EnterWord();
  void ClearBadWord();
  void PlayWordSound();

  // --- Board search and scoring (BrelSearch.cpp, BrelScoring.cpp); false once the game changed
  bool FindAndScoreWord();
  bool SearchFrom(std::int16_t tile, std::int16_t depth);
  void PushPathTile(std::int16_t tile, std::int16_t depth);
  void PopPathTile(std::int16_t tile, std::int16_t depth);
  void ClearPath();
  bool NotInPath(std::int16_t tile) const;
  bool TakeTile(std::int16_t tile);
  bool BlankTile(std::int16_t tile);
  void ComputeBonus();

  // --- Removal and falling letters (BrelRemoval.cpp); false once the game changed
  bool FinishWord();
  bool RemoveWord();
  void DropColumn(std::int16_t column);
  bool FindEmptyColumn();
  bool ShiftColumnsLeft(std::int16_t column);
  void CheckVowels();

  // --- End of game (BrelEndGame.cpp)
  void endscore_Click();
  // The button itself: nothing happens while a word is being handled.
  void endscoreButton_Click();

  // --- Difficulty and Size menus (BrelMenus.cpp)
  void ShowBoardSizeChecks();
  void ShowDifficultyChecks();
  void mnuEasy_Click();
  void mnuMedium_Click();
  void mnuHard_Click();
  void mnuKillMe_Click();
  void mnuSBoard_Click();
  void mnuMBoard_Click();
  void mnuLBoard_Click();
  void mnuDirodBoy_Click();

  // --- Windows of other parts of the game
  BrelWindows windows;
  void mnuOpPage_Click() { open(windows.Settings); }
  void mnuInstruct_Click() { open(windows.Instructions); }
  void mnuAbout_Click() { open(windows.About); }

  // --- Demonstration (BrelDemo.cpp)
  void mnuDemo_Click() { RunDemo(); }
  void RunDemo();

  // --- Sounds (BrelSound.cpp)
  void PlaySound(std::int16_t sound);

  // --- Records (BrelRecords.cpp)
  void LogFoundWord(const std::string& word);
  void CheckHighScore(std::int16_t score);
  void mnuHighScore_Click();
  HighScores highScores;

  // --- Window
  std::string Caption;
  bool Visible = false;
  bool Unloaded = false;
  int Width = 4875;  // outer size, twips
  int Height = 6500;
  bool Minimized = false;  // set to minimise the window; the view does it and clears it

  // --- Menus
  MenuItem mnuNewgame{"&New Game", "F2"};
  MenuItem mnuRestart{"&StartOver", ""};
  MenuItem mnuSaveGame{"&Save Game", ""};
  MenuItem mnuLoadGame{"&Load Game", ""};
  MenuItem mnuExit{"&Exit", "Ctrl+X"};
  MenuItem mnuOpPage{"&Settings", ""};
  MenuItem mnuPause{"&Pause", "F8"};
  MenuItem mnuBacker{"&Back Up", "F4"};
  MenuItem mnuEasy{"&Easy", ""};
  MenuItem mnuMedium{"&Medium", ""};
  MenuItem mnuHard{"&Hard", ""};
  MenuItem mnuKillMe{"&Zub! Kill Me!", ""};
  MenuItem mnuSBoard{"&Small", ""};
  MenuItem mnuMBoard{"&Medium", ""};
  MenuItem mnuLBoard{"&Large", ""};
  MenuItem mnuDirodBoy{"&Zub! Attack", ""};
  MenuItem mnuInstruct{"&Instructions", ""};
  MenuItem mnuHighScore{"&High Scores", ""};
  MenuItem mnuDemo{"&Demo", ""};
  MenuItem mnuAbout{"&About", ""};

  // --- The board and the side panel
  std::array<Tile, 130> Col{};
  Label endscore, scorelabel, scoreboard, bonuslabel, bonuswin, enter, clearword, txtInputWord, lastword,
      blahplace, Label1, Label2, timeplace;
  const std::array<double, 3> fsize{12, 18, 21.75};  // tile font size by font step
  Timer Timer1{false, 1000};
  Timer timer_ab{false, 500};
  // Set when the entry box should take the keyboard focus; the view takes it and clears it.
  bool focusEntryBox = false;

  // --- Board geometry
  std::int16_t BoardCols = 10, BoardRows = 13, BonusTiles = 20;
  std::int16_t BoardLeft = 0, BoardBottom = 4440;
  std::int16_t BaseLeft = 0, BaseBottom = 4440;
  std::int16_t TilePitch = 360, FontStep = 0;
  std::int16_t DropCount = 5;
  std::int16_t DropTicks = 10;
  std::int16_t ColMax = 9, TileStride = 13, TileMax = 129;

  // --- Letters
  std::array<std::string, 41> Letters{};
  std::array<std::int16_t, 4> LetterClass{};
  std::int16_t RareCount = 0, RareMax = 0, RareMin = 0;

  // --- The word in hand
  std::array<std::int16_t, 36> ClickPath{};
  std::array<std::int16_t, 36> SearchPath{};
  std::array<std::int16_t, 36> FoundTiles{};
  std::array<std::string, 36> InputLetters{};
  std::int16_t FoundNext = 1;
  InputLock InputLocked;
  std::int16_t LastWordLen = 0;
  bool BadWord = false;
  bool WordFound = false;
  std::string InputWord;
  std::int16_t InputLen = 0;
  std::string SubmittedText;  // the word as submitted, for the best word
  std::int16_t WordValue = 0;
  std::int16_t WordScore = 0;
  std::string BonusWord;
  std::int16_t PassSum = 0;
  bool AttackCleared = false;
  bool GapFound = false;
  std::int16_t LastUsedCol = 0;
  std::int16_t EmptyCol = 0;
  // Counts game set-ups and restores; a word whose game was replaced during a wait stops there.
  std::uint32_t GameGeneration = 0;

  // --- Shared state
  Settings settings;
  GameState game;
  FrmSplash frmSplash;

  // --- The dictionary
  WordList Dezez;
  mdlArray::WordHashTable WordHash;
  std::int16_t MinWordLen = 3;
  std::int16_t MaxWordLen = 35;

  // --- Title animation
  std::int16_t AnimSteps = 20;
  std::int16_t TitleDelay = 4;
  std::int16_t TitleTargetY = 1320;
  std::array<std::int16_t, 9> TitleTargetX{}, TitleStartX{}, TitleStartY{}, TitleStepX{}, TitleStepY{};
  std::int16_t lastTitleFrame() const { return static_cast<std::int16_t>(TitleDelay * 8 + AnimSteps); }

  const std::filesystem::path& folder() const { return folder_; }
  Host& host() { return host_; }

  std::function<void()> changed;  // the view redraws
  void notify() const {
    if (changed) changed();
  }

 private:
  void InitApp();
  void MissingDictionary(const std::string& file);
  void SaveSettingsNow();
  std::int16_t boardHeight() const;
  // Whether the game in play at `generation` goes on: not once another game replaced it, and
  // never again once the window has unloaded.
  bool inPlay(std::uint32_t generation) const { return !Unloaded && generation == GameGeneration; }
  // Waits and event passes that report whether the game that was in play goes on; they end at
  // once when it does not, so a handler that stops on false lets nothing else run.
  bool waitFor(double seconds);
  bool letEventsRun();
  // An event pass while a board is dealt: timers and repaints run, the player's input waits.
  // False once the window has unloaded; no event runs after that.
  bool letTimersRun();
  // A wait that spans games (a sound, the demonstration): it ends only with the program.
  bool waitWhileOpen(double seconds);
  // The search state of one word; every search starts from it.
  void clearWordSearch();
  // Forgets the word in hand with its clicked path and selection: the game in play changed.
  void abandonWord();
  void emptyClickPath();
  void moveSlot(std::size_t from, std::size_t to);
  void blankSlot(std::size_t slot);
  void chooseDifficulty(std::int16_t choice);
  bool chooseBonusWord();
  void enableBoard(bool enabled);
  HighScoreGame highScoreGame() const;
  void open(const std::function<void()>& window) {
    if (window) window();
    notify();
  }
  void restoreTiles(const Snapshot& slot);
  void chooseBoard(std::int16_t choice);

  std::int16_t wordPlayer_ = 1;  // who submitted the word in hand
  Host& host_;
  Randomizer& random_;
  std::filesystem::path folder_;
};

}  // namespace zub
