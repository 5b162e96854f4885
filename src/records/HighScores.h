#pragma once
// The eight high-score lists: the end of a game offers each player's score to the list of the
// game's mode, asks a new high scorer for a name, keeps the best word, saves and shows the list.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/Host.h"
#include "records/FrmHSinfo.h"
#include "records/FrmHighScore.h"
#include "records/HighScoreList.h"
#include "records/InputBox.h"

namespace zub {

// What the lists read of the game in play; the game fills it in before each call.
struct HighScoreGame {
  bool TwoPlayer = false;
  std::int16_t TimedGame = 0;
  std::int16_t BoardMode = 3;  // 1 Small, 2 Medium, 3 Large, 4 Attack
  std::int16_t Score = 0;      // player 1's final score in two-player games
  std::array<std::string, 3> PlayerNames{};  // players 1 and 2
  std::string BestWord;
  std::int16_t BestWordScore = 0;
};

class HighScores {
 public:
  static constexpr std::int16_t kViewCall = -1;
  static constexpr const char* kHighWordTitle = "Zub!Dezez";
  static constexpr const char* kHighWordPrompt = "Zub!\r\nYou got a High Word!\r\nEnter your name:";

  using SoundHook = std::function<void(std::int16_t)>;
  HighScores(Host& host, std::filesystem::path folder, SoundHook playSound);
  HighScores(const HighScores&) = delete;  // the entry window's sound hook points back here
  HighScores& operator=(const HighScores&) = delete;

  // Offers one player's final score to the list of the game's mode; kViewCall only picks the
  // list and its caption. True when the score entered the top ten (the next bonus word is then
  // announced with its sound).
  bool CheckHighScore(std::int16_t score, const HighScoreGame& game);
  // The High Scores menu command: shows the list of the game in play once, asking for nothing.
  void ShowCurrentHighScores(const HighScoreGame& game);

  // Puts the list in memory into the list window and shows it modally.
  void ShowHighScores();
  // Reads list 1 to 8 into memory; a missing file is created with the default records first.
  void LoadHighScores(std::int16_t list);
  // Rewrites the list's file with the list in memory (eleven lines, nothing after them).
  void SaveHighScores(std::int16_t list);

  HighScoreList scores;  // the list loaded last
  std::string EnteredName;
  std::string EnteredQuote;

  FrmHighScore frmHighScore;
  FrmHSinfo frmHSinfo;
  InputBox highWordBox;

 private:
  void askForEntry(std::int16_t score, const HighScoreGame& game);

  Host& host_;
  std::filesystem::path folder_;
  SoundHook playSound_;
  // Set when the last list's file was there but could not be read: it is then not written over,
  // so the records it holds are not lost.
  bool unreadable_ = false;
};

}  // namespace zub
