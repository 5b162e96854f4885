#pragma once
// One high-score list as its file holds it: a top ten (name, score, quote) and the High Word
// (its finder, its score, the word), and the eight lists the game keeps.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zub {

struct HighScoreList {
  static constexpr int kTopTen = 10;
  static constexpr int kHighWord = 11;

  // Entries 1 to 11 (index 0 is unused): 1 to 10 the top ten best first, 11 the High Word.
  std::array<std::string, 12> HSNames{};
  std::array<std::int16_t, 12> HSScores{};
  std::array<std::string, 12> HSQuotes{};

  void set(int i, std::string name, std::int16_t score, std::string quote);
};

// What a list holds where its file gives no line: "None" with 0 and no quote, and the High Word
// "zub" worth 4 found by "None".
void SetMissingLineRecord(HighScoreList& list, int i);
HighScoreList MissingLinesList();

// The text of a newly created list file (quotes "zub!", unlike the missing-line records).
inline constexpr std::string_view kNewHighScoreFile =
    "None:0;zub!\r\nNone:0;zub!\r\nNone:0;zub!\r\nNone:0;zub!\r\nNone:0;zub!\r\n"
    "None:0;zub!\r\nNone:0;zub!\r\nNone:0;zub!\r\nNone:0;zub!\r\nNone:0;zub!\r\nNone:4;zub\r\n";

// Reads the eleven lines of a list file. A line without both separators, with a ";" before its
// ":", or whose score does not fit 16 bits, and every line the text does not reach, take their
// missing-line records; bytes after the eleventh line are never looked at.
HighScoreList ParseHighScoreText(std::string_view text);

// The eleven lines "name:score;quote" with CR LF each.
std::string HighScoreText(const HighScoreList& list);

// The text without the characters the file format cannot hold in a name or quote (":", ";",
// and line ends).
std::string FileSafeField(std::string_view text);
// Removes those characters from every name and quote of the list.
void MakeFileSafe(HighScoreList& list);

// List 8 for two-player games, else TimedGame * 3 + BoardMode (Attack games run timed: list 7).
// A TimedGame other than 0 counts as timed and a BoardMode outside 1 to 4 as the large board,
// so the number is always 1 to 8.
std::int16_t HighScoreListNumber(bool twoPlayer, std::int16_t timedGame, std::int16_t boardMode);
// The file and the caption of list 1 to 8.
const char* HighScoreFileName(std::int16_t list);
const char* HighScoreCaption(std::int16_t list);

}  // namespace zub
