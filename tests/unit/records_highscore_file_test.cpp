#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/HighScoreList.h"

namespace zub {
namespace {

struct Record {
  std::string name;
  std::int16_t score;
  std::string quote;
};

Record at(const HighScoreList& list, int i) {
  const auto k = static_cast<std::size_t>(i);
  return {list.HSNames[k], list.HSScores[k], list.HSQuotes[k]};
}

void expectRecord(const HighScoreList& list, int i, const Record& want) {
  const Record got = at(list, i);
  EXPECT_EQ(got.name, want.name) << "entry " << i;
  EXPECT_EQ(got.score, want.score) << "entry " << i;
  EXPECT_EQ(got.quote, want.quote) << "entry " << i;
}

const Record kMissingEntry{"None", 0, ""};
const Record kMissingHighWord{"None", 4, "zub"};

TEST(HighScoreFile, NewFileTextIsTenNoneEntriesAndTheZubHighWord) {
  std::string want;
  for (int i = 0; i < 10; ++i) want += "None:0;zub!\r\n";
  want += "None:4;zub\r\n";
  EXPECT_EQ(kNewHighScoreFile, want);
  const HighScoreList list = ParseHighScoreText(kNewHighScoreFile);
  for (int i = 1; i <= 10; ++i) expectRecord(list, i, {"None", 0, "zub!"});
  expectRecord(list, 11, kMissingHighWord);
  EXPECT_EQ(HighScoreText(list), want);  // what is read is written back byte for byte
}

TEST(HighScoreFile, WritesElevenLinesNameColonScoreSemicolonQuote) {
  HighScoreList list = MissingLinesList();
  list.set(1, "Ann Lee", 321, "Zub! zub!");
  list.set(2, "", -7, "");
  list.set(11, "\xC9mile", 32767, "qu\xE9");  // Windows-1252 bytes pass through as they are
  std::string want = "Ann Lee:321;Zub! zub!\r\n:-7;\r\n";
  for (int i = 3; i <= 10; ++i) want += "None:0;\r\n";
  want += "\xC9mile:32767;qu\xE9\r\n";
  EXPECT_EQ(HighScoreText(list), want);
}

TEST(HighScoreFile, SeparatorsAndLineEndsNeverReachAField) {
  HighScoreList list = MissingLinesList();
  list.set(3, "a:b;c\r\nd", 9, "x;y:z\nw\r");
  list.set(11, ":;", 5, "wo:rd");
  const std::string text = HighScoreText(list);
  EXPECT_NE(text.find("abcd:9;xyzw\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n:5;word\r\n"), std::string::npos);
  // Read back, every entry is where it was written.
  const HighScoreList back = ParseHighScoreText(text);
  expectRecord(back, 3, {"abcd", 9, "xyzw"});
  expectRecord(back, 11, {"", 5, "word"});
  MakeFileSafe(list);
  expectRecord(list, 3, {"abcd", 9, "xyzw"});
}

TEST(HighScoreFile, EachLineReadsOnItsOwn) {
  struct Case {
    std::string line;
    Record want;  // for entry 1
  };
  const std::vector<Case> cases = {
      {"Ann:12;hi there", {"Ann", 12, "hi there"}},
      {":0;", {"", 0, ""}},                        // empty name and quote (a cancelled High Word)
      {"Ann:7;a:b;c", {"Ann", 7, "a:b;c"}},        // only the first separators split
      {"Ann:abc;x", {"Ann", 0, "x"}},              // no number reads as 0
      {"Ann:12abc;x", {"Ann", 12, "x"}},           // the number stops where the digits do
      {"Ann:2.5;x", {"Ann", 2, "x"}},              // halves round to even
      {"Ann:3.5;x", {"Ann", 4, "x"}},
      {"Ann:-3;x", {"Ann", -3, "x"}},
      {"Ann:32767;x", {"Ann", 32767, "x"}},
      {"Ann:-32768;x", {"Ann", -32768, "x"}},
      // Beyond 16 bits the score takes the cap and the name and quote stay.
      {"Ann:32767.6;x", {"Ann", 32767, "x"}},
      {"Top:99999;well played", {"Top", 32767, "well played"}},
      {"Ann:-40000;x", {"Ann", -32768, "x"}},
      {"Ann:1" + std::string(400, '0') + ";x", {"Ann", 32767, "x"}},  // beyond any number
      {"Ann 12 hi", kMissingEntry},                // no separators
      {"Ann:12 hi", kMissingEntry},                // no ";"
      {"Ann;12 hi", kMissingEntry},                // no ":"
      {"Ann;12:hi", kMissingEntry},                // ";" before ":"
      {"", kMissingEntry},                         // an empty line
      {std::string("\0\xFF:\x01;\0", 6), {std::string("\0\xFF", 2), 0, std::string("\0", 1)}},
  };
  for (const auto& c : cases) {
    const HighScoreList list = ParseHighScoreText(c.line + "\r\nBo:5;q\r\n");
    SCOPED_TRACE(c.line);
    expectRecord(list, 1, c.want);
    expectRecord(list, 2, {"Bo", 5, "q"});  // a bad line never spoils the next one
  }
}

TEST(HighScoreFile, MissingLinesTakeTheirDefaultRecords) {
  const std::string five = "A:50;a\r\nB:40;b\r\nC:30;c\r\nD:20;d\r\nE:10;e\r\n";
  for (const std::string& text : {five, five.substr(0, five.size() - 2)}) {  // with or without the last CR LF
    const HighScoreList list = ParseHighScoreText(text);
    expectRecord(list, 5, {"E", 10, "e"});
    for (int i = 6; i <= 10; ++i) expectRecord(list, i, kMissingEntry);
    expectRecord(list, 11, kMissingHighWord);
  }
  const HighScoreList empty = ParseHighScoreText("");
  for (int i = 1; i <= 10; ++i) expectRecord(empty, i, kMissingEntry);
  expectRecord(empty, 11, kMissingHighWord);

  // A bad High Word line gives the default High Word, not an empty entry.
  std::string eleven;
  for (int i = 0; i < 10; ++i) eleven += "X:1;x\r\n";
  expectRecord(ParseHighScoreText(eleven + "Y:word\r\n"), 11, kMissingHighWord);
  expectRecord(ParseHighScoreText(eleven + "Y:99999;word\r\n"), 11, {"Y", 32767, "word"});
}

TEST(HighScoreFile, LineEndsAndTrailingBytes) {
  std::string lines;
  for (int i = 1; i <= 11; ++i) lines += "P" + std::to_string(i) + ":" + std::to_string(100 - i) + ";q\n";
  HighScoreList list = ParseHighScoreText(lines + "Junk:999;left from a longer file\r\n");
  expectRecord(list, 1, {"P1", 99, "q"});
  expectRecord(list, 11, {"P11", 89, "q"});
  list = ParseHighScoreText("A:1;a\rB:2;b\r\n");  // a lone CR ends a line too
  expectRecord(list, 2, {"B", 2, "b"});
}

TEST(HighScoreFile, ListNumberFileAndCaptionOfEachMode) {
  struct Case {
    bool twoPlayer;
    std::int16_t timed, board, list;
    const char* file;
    const char* caption;
  };
  const std::vector<Case> cases = {
      {false, 0, 1, 1, "sscore.zub", "High Scores for Small Board"},
      {false, 0, 2, 2, "mscore.zub", "High Scores for Medium Board"},
      {false, 0, 3, 3, "scores.zub", "High Scores for Large Board"},
      {false, 1, 1, 4, "tsscore.zub", "Timed High Scores for Small Board"},
      {false, 1, 2, 5, "tmscore.zub", "Timed High Scores for Medium Board"},
      {false, 1, 3, 6, "tscores.zub", "Timed High Scores for Large Board"},
      {false, 1, 4, 7, "abscore.zub", "High Scores for Zub! Attack Games"},
      {true, 0, 1, 8, "score2p.zub", "High Scores for Two Player Games"},
      {true, 1, 4, 8, "score2p.zub", "High Scores for Two Player Games"},
      // Values the game never writes still pick one of the eight lists.
      {false, 5, 2, 5, "tmscore.zub", "Timed High Scores for Medium Board"},
      {false, 0, 9, 3, "scores.zub", "High Scores for Large Board"},
      {false, -1, 0, 6, "tscores.zub", "Timed High Scores for Large Board"},
  };
  for (const auto& c : cases) {
    const std::int16_t list = HighScoreListNumber(c.twoPlayer, c.timed, c.board);
    EXPECT_EQ(list, c.list) << c.twoPlayer << c.timed << c.board;
    EXPECT_STREQ(HighScoreFileName(list), c.file);
    EXPECT_STREQ(HighScoreCaption(list), c.caption);
  }
}

}  // namespace
}  // namespace zub
