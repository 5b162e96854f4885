/*
 * Runs a depth-first search for the entered word along chains of neighbouring tiles. SearchPath is
 * a stack holding its depth in slot 0 and the tile for letter k in slot k, and NotInPath keeps any
 * tile from being used twice. When the last letter is reached, each level takes its own tile as
 * the recursion unwinds.
 */
#include "game/Brel.h"

namespace zub {

void Brel::ClearPath() {
  for (std::size_t k = 1; k < SearchPath.size(); ++k) SearchPath[k] = -1;
  SearchPath[0] = 0;
}

void Brel::PushPathTile(std::int16_t tile, std::int16_t depth) {
  SearchPath[static_cast<std::size_t>(depth)] = tile;
  ++SearchPath[0];
}

void Brel::PopPathTile(std::int16_t, std::int16_t depth) {
  SearchPath[static_cast<std::size_t>(depth)] = -1;
  --SearchPath[0];
}

bool Brel::NotInPath(std::int16_t tile) const {
  for (int k = 1; k <= SearchPath[0]; ++k)
    if (SearchPath[static_cast<std::size_t>(k)] == tile) return false;
  return true;
}

namespace {
int floorDiv13(int n) { return n >= 0 ? n / 13 : -((-n + 12) / 13); }
bool isTile(int n) { return n >= 0 && n <= 129; }
}  // namespace

bool Brel::SearchFrom(std::int16_t tile, std::int16_t depth) {
  const auto k = static_cast<std::size_t>(depth + 1);
  const std::int16_t clicked = ClickPath[k];
  // Neighbours are the eight surrounding slots: dx steps a whole column and dy steps a row.
  for (int dx : {-TileStride, 0, static_cast<int>(TileStride)}) {
    const int x = tile + dx;
    if (x < 0 || x > TileMax) continue;
    for (int dy : {-1, 0, 1}) {
      const int n = x + dy;
      if (dx == 0 && dy == 0) continue;
      if (floorDiv13(n) != floorDiv13(x)) continue;  // off the top or bottom of the column
      const auto candidate = static_cast<std::int16_t>(n);
      if (!NotInPath(candidate)) continue;
      if (Col[static_cast<std::size_t>(n)].Caption != InputLetters[k]) continue;
      // Where this letter was clicked, only the clicked tile may match.
      if (isTile(clicked) && n != clicked) continue;
      PushPathTile(candidate, static_cast<std::int16_t>(k));
      if (static_cast<std::int16_t>(k) == LastWordLen) {
        WordFound = true;
        return TakeTile(candidate);
      }
      if (!SearchFrom(candidate, static_cast<std::int16_t>(k))) return false;
      // The word was completed deeper down, so this level takes its own tile before returning.
      if (WordFound) return TakeTile(candidate);
      PopPathTile(candidate, static_cast<std::int16_t>(k));
    }
  }
  return true;
}

}  // namespace zub
