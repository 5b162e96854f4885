/*
 * Turns a saved game into the save file's text and back. SaveFileText writes two header lines of
 * three numbers each, then one line per board slot. ReadSaveFile splits the file into lines and
 * checks the first 132, and it fills the caller's game only when every check passes, so a bad file
 * leaves that game untouched. Tile lines go through SplitTileLine instead of SplitRecordLine
 * because a caption may itself be a separator.
 */
#include "records/SaveFile.h"

#include <optional>
#include <string_view>
#include <vector>

#include "platform/FileIO.h"
#include "records/RecordLine.h"

namespace zub {
namespace {

// A tile line: a caption of at most one character, ":", the tag, ";", the colour. The caption
// is taken by its length, not by searching for ":", so a tile showing ":" or ";" (a bonus word
// can plant any byte of its dictionary entry) loads back as it was saved.
std::optional<RecordFields> SplitTileLine(std::string_view line) {
  // When the second byte is ':', the caption is one character; otherwise the caption is empty and
  // the colon must come first. For example, "::2;255" gives the caption ":", the tag "2" and the
  // colour "255". The empty test comes before any indexing.
  const std::size_t colon = line.size() >= 2 && line[1] == ':' ? 1 : 0;
  if (line.empty() || line[colon] != ':') return std::nullopt;
  const std::string_view rest = line.substr(colon + 1);
  const std::size_t semicolon = rest.find(';');
  if (semicolon == std::string_view::npos) return std::nullopt;
  return RecordFields{line.substr(0, colon), rest.substr(0, semicolon), rest.substr(semicolon + 1)};
}

}  // namespace

std::string SaveFileText(const SavedGame& g) {
  std::string text = RecordLine(std::to_string(g.BoardMode), std::to_string(g.Difficulty), std::to_string(g.Score));
  text += RecordLine(std::to_string(g.Bonus), std::to_string(g.TileCount), std::to_string(g.Clock));
  for (const SavedTile& t : g.tiles) text += RecordLine(t.Caption, t.Tag, std::to_string(t.ForeColor));
  return text;
}

bool WriteSaveFile(const std::filesystem::path& folder, const SavedGame& game) {
  return writeFileAtomically(folder / kSaveFile, SaveFileText(game));
}

SaveFileRead ReadSaveFile(const std::filesystem::path& folder, SavedGame& out) {
  std::string text;
  const ReadStatus status = readWholeFile(folder / kSaveFile, text);
  if (status == ReadStatus::OpenFailed) return SaveFileRead::Missing;
  if (status == ReadStatus::ReadFailed) return SaveFileRead::Invalid;
  std::vector<std::string_view> lines;
  std::string_view rest = text;
  // Only the first 132 lines are split, and anything after them is ignored. A last line without a
  // line feed still counts. A trailing CR is dropped, so CR LF files and bare LF files read alike.
  while (lines.size() < 132 && !rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view l = rest.substr(0, end);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    lines.push_back(l);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  }
  if (lines.size() < 132) return SaveFileRead::Invalid;

  SavedGame g;
  const auto h1 = SplitRecordLine(lines[0]), h2 = SplitRecordLine(lines[1]);
  if (!h1 || !h2) return SaveFileRead::Invalid;
  const auto board = RecordNumber(h1->first, 1, 4), diff = RecordNumber(h1->second, 1, 4);
  const auto score = RecordNumber(h1->third, INT16_MIN, INT16_MAX), bonus = RecordNumber(h2->first, INT16_MIN, INT16_MAX);
  const auto tiles = RecordNumber(h2->second, INT16_MIN, INT16_MAX), clock = RecordNumber(h2->third, INT16_MIN, INT16_MAX);
  if (!board || !diff || !score || !bonus || !tiles || !clock) return SaveFileRead::Invalid;
  g.BoardMode = static_cast<std::int16_t>(*board);
  g.Difficulty = static_cast<std::int16_t>(*diff);
  g.Score = static_cast<std::int16_t>(*score);
  g.Bonus = static_cast<std::int16_t>(*bonus);
  g.TileCount = static_cast<std::int16_t>(*tiles);
  g.Clock = static_cast<std::int16_t>(*clock);
  // The first slot with a missing separator, a tag other than a single digit 0 to 3, or a colour
  // outside 32 bits rejects the whole file.
  for (std::size_t i = 0; i < 130; ++i) {
    const auto f = SplitTileLine(lines[i + 2]);
    if (!f) return SaveFileRead::Invalid;
    const auto colour = RecordNumber(f->third, INT32_MIN, INT32_MAX);
    const bool tagOk = f->second.size() == 1 && f->second[0] >= '0' && f->second[0] <= '3';
    if (!colour || !tagOk) return SaveFileRead::Invalid;
    g.tiles[i] = SavedTile{std::string(f->first), std::string(f->second), static_cast<std::int32_t>(*colour)};
  }
  out = std::move(g);
  return SaveFileRead::Ok;
}

}  // namespace zub
