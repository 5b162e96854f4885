/*
 * Reads and writes the eight high-score lists, each ten scores plus a High Word line stored as
 * name:score;quote text. Parsing starts from a list of placeholders and overwrites only the lines
 * that parse, so a short or damaged file still gives a full list. Writing strips the separators
 * from names and quotes first so the text reads back into the same fields. A list number from 1 to
 * 8, worked out from the game mode, picks both the file and the caption.
 */
#include "records/HighScoreList.h"

#include <algorithm>

#include "records/RecordLine.h"

namespace zub {
namespace {

struct ListFile {
  const char* file;
  const char* caption;
};

// Indexed by list number minus 1: three untimed boards, three timed boards, then attack and
// two-player games.
constexpr std::array<ListFile, 8> kLists{{
    {"sscore.zub", "High Scores for Small Board"},
    {"mscore.zub", "High Scores for Medium Board"},
    {"scores.zub", "High Scores for Large Board"},
    {"tsscore.zub", "Timed High Scores for Small Board"},
    {"tmscore.zub", "Timed High Scores for Medium Board"},
    {"tscores.zub", "Timed High Scores for Large Board"},
    {"abscore.zub", "High Scores for Zub! Attack Games"},
    {"score2p.zub", "High Scores for Two Player Games"},
}};

const ListFile& listFile(std::int16_t list) {
  // Out-of-range numbers are clamped, so 0 reads the small-board file and 12 the two-player file.
  return kLists[static_cast<std::size_t>(std::clamp<int>(list, 1, 8) - 1)];
}

// The next line (ended by CR LF, a lone CR or a lone LF); false when the text is used up.
bool nextLine(std::string_view text, std::size_t& pos, std::string_view& line) {
  if (pos >= text.size()) return false;
  const std::size_t start = pos;
  while (pos < text.size() && text[pos] != '\r' && text[pos] != '\n') ++pos;
  line = text.substr(start, pos - start);
  if (pos < text.size()) {
    // A CR followed by LF counts as one break: "a\r\nb" gives "a" then "b", with no empty line
    // between them.
    if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ++pos;
    ++pos;
  }
  // A last line with no ending is still returned, while a text that ends in a break yields no
  // empty line after it.
  return true;
}

// One "name:score;quote" line; false when the line does not have that shape.
bool parseLine(std::string_view line, HighScoreList& list, int i) {
  const auto fields = SplitRecordLine(line);
  if (!fields) return false;
  // A score beyond 16 bits (a hand-edited or older file) takes the game's cap, so its name and
  // quote survive the next write of the list.
  const auto score = CappedRecordNumber(fields->second, INT16_MIN, INT16_MAX);
  list.set(i, std::string(fields->first), static_cast<std::int16_t>(score), std::string(fields->third));
  return true;
}

}  // namespace

void HighScoreList::set(int i, std::string name, std::int16_t score, std::string quote) {
  const auto k = static_cast<std::size_t>(i);
  HSNames[k] = std::move(name);
  HSScores[k] = score;
  HSQuotes[k] = std::move(quote);
}

void SetMissingLineRecord(HighScoreList& list, int i) {
  // The High Word placeholder is the word "zub" with score 4 by "None"; score lines get a zero
  // score and an empty quote.
  if (i == HighScoreList::kHighWord) list.set(i, "None", 4, "zub");
  else list.set(i, "None", 0, "");
}

HighScoreList MissingLinesList() {
  HighScoreList list;
  // Slots 1 to 11 are filled; index 0 keeps its default.
  for (int i = 1; i <= HighScoreList::kHighWord; ++i) SetMissingLineRecord(list, i);
  return list;
}

HighScoreList ParseHighScoreText(std::string_view text) {
  HighScoreList list = MissingLinesList();
  std::size_t pos = 0;
  std::string_view line;
  // Reading stops after 11 lines, so extra lines are ignored and missing ones keep their
  // placeholders.
  for (int i = 1; i <= HighScoreList::kHighWord && nextLine(text, pos, line); ++i) {
    // A line of the wrong shape keeps its slot's placeholder, and later lines still land in their
    // own slots.
    if (!parseLine(line, list, i)) SetMissingLineRecord(list, i);
  }
  return list;
}

std::string HighScoreText(const HighScoreList& list) {
  std::string text;
  for (std::size_t i = 1; i <= HighScoreList::kHighWord; ++i) {
    // Names and quotes are filtered even when already clean, so a stray ':' cannot shift the field
    // split when the file is read back.
    text += RecordLine(FileSafeField(list.HSNames[i]), std::to_string(list.HSScores[i]), FileSafeField(list.HSQuotes[i]));
  }
  return text;
}

std::string FileSafeField(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text)
    if (c != ':' && c != ';' && c != '\r' && c != '\n') out += c;
  return out;
}

void MakeFileSafe(HighScoreList& list) {
  for (std::size_t i = 1; i <= HighScoreList::kHighWord; ++i) {
    list.HSNames[i] = FileSafeField(list.HSNames[i]);
    list.HSQuotes[i] = FileSafeField(list.HSQuotes[i]);
  }
}

std::int16_t HighScoreListNumber(bool twoPlayer, std::int16_t timedGame, std::int16_t boardMode) {
  // Two-player games share list 8 whatever the board or timing.
  if (twoPlayer) return 8;
  const int timed = timedGame != 0 ? 1 : 0;
  // A board mode outside 1 to 4 counts as 3: untimed board 2 gives list 2, timed board 2 gives 5
  // ("tmscore.zub"), and untimed board 0 gives 3.
  const int board = (boardMode >= 1 && boardMode <= 4) ? boardMode : 3;
  return static_cast<std::int16_t>(timed * 3 + board);
}

const char* HighScoreFileName(std::int16_t list) { return listFile(list).file; }
const char* HighScoreCaption(std::int16_t list) { return listFile(list).caption; }

}  // namespace zub
