#include "records/SaveFile.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/FileIO.h"
#include "platform/LeadingNumber.h"
#include "platform/VbMath.h"

namespace zub {
namespace {

std::string line(std::string_view a, std::string_view b, std::string_view c) {
  std::string s;
  s.append(a).append(":").append(b).append(";").append(c).append("\r\n");
  return s;
}

// The number at the start of a field, halves rounded to even; nothing when outside the range.
std::optional<long long> number(std::string_view field, long long low, long long high) {
  const double value = leadingNumber(field);
  if (!std::isfinite(value)) return std::nullopt;
  const long long n = roundHalfEven(value);
  if (n < low || n > high) return std::nullopt;
  return n;
}

struct Fields {
  std::string_view first, second, third;
};

std::optional<Fields> split(std::string_view text) {
  const std::size_t colon = text.find(':');
  const std::size_t semicolon = text.find(';');
  if (colon == std::string_view::npos || semicolon == std::string_view::npos) return std::nullopt;
  // The fields as written: the first ":" and the first ";" in that order.
  if (semicolon < colon) return std::nullopt;
  return Fields{text.substr(0, colon), text.substr(colon + 1, semicolon - colon - 1), text.substr(semicolon + 1)};
}

}  // namespace

std::string SaveFileText(const SavedGame& g) {
  std::string text = line(std::to_string(g.BoardMode), std::to_string(g.Difficulty), std::to_string(g.Score));
  text += line(std::to_string(g.Bonus), std::to_string(g.TileCount), std::to_string(g.Clock));
  for (const SavedTile& t : g.tiles) text += line(t.Caption, t.Tag, std::to_string(t.ForeColor));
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
  while (lines.size() < 132 && !rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view l = rest.substr(0, end);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    lines.push_back(l);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  }
  if (lines.size() < 132) return SaveFileRead::Invalid;

  SavedGame g;
  const auto h1 = split(lines[0]), h2 = split(lines[1]);
  if (!h1 || !h2) return SaveFileRead::Invalid;
  const auto board = number(h1->first, 1, 4), diff = number(h1->second, 1, 4);
  const auto score = number(h1->third, INT16_MIN, INT16_MAX), bonus = number(h2->first, INT16_MIN, INT16_MAX);
  const auto tiles = number(h2->second, INT16_MIN, INT16_MAX), clock = number(h2->third, INT16_MIN, INT16_MAX);
  if (!board || !diff || !score || !bonus || !tiles || !clock) return SaveFileRead::Invalid;
  g.BoardMode = static_cast<std::int16_t>(*board);
  g.Difficulty = static_cast<std::int16_t>(*diff);
  g.Score = static_cast<std::int16_t>(*score);
  g.Bonus = static_cast<std::int16_t>(*bonus);
  g.TileCount = static_cast<std::int16_t>(*tiles);
  g.Clock = static_cast<std::int16_t>(*clock);
  for (std::size_t i = 0; i < 130; ++i) {
    const auto f = split(lines[i + 2]);
    if (!f) return SaveFileRead::Invalid;
    const auto colour = number(f->third, INT32_MIN, INT32_MAX);
    const bool tagOk = f->second.size() == 1 && f->second[0] >= '0' && f->second[0] <= '3';
    if (!colour || !tagOk || f->first.size() > 1) return SaveFileRead::Invalid;
    g.tiles[i] = SavedTile{std::string(f->first), std::string(f->second), static_cast<std::int32_t>(*colour)};
  }
  out = std::move(g);
  return SaveFileRead::Ok;
}

}  // namespace zub
