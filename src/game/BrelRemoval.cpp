/*
 * Removes a found word's tiles from the board. After the search has blanked the taken tiles,
 * RemoveWord closes one gap in each affected column and then repeatedly closes empty columns by
 * shifting later columns left. Finally it checks for the end of the board, a lack of vowels or a
 * cleared Attack board. Every wait checks the game generation, and a false return means the game
 * was replaced or closed during removal.
 */
#include "game/Brel.h"

namespace zub {

// Copies the letter, Tag, colour and back style, but not the slot's position or size.
void Brel::moveSlot(std::size_t from, std::size_t to) {
  Tile& a = Col[from];
  Tile& b = Col[to];
  b.Caption = a.Caption;
  b.Tag = a.Tag;
  b.ForeColor = a.ForeColor;
  b.BackStyle = a.BackStyle;
}

void Brel::blankSlot(std::size_t slot) {
  Tile& t = Col[slot];
  t.Caption.clear();
  t.Tag = "0";
  t.ForeColor = kButtonText;
  t.BackStyle = 0;
}

bool Brel::FinishWord() {
  if (WordFound) {
    if (settings.SaveDezez == 1) LogFoundWord(InputWord);
    if (!RemoveWord()) return false;
  } else {
    ClearSelection();
  }
  emptyClickPath();
  txtInputWord.Caption.clear();
  WordFound = false;
  FoundNext = 1;
  notify();
  return true;
}

bool Brel::RemoveWord() {
  const std::uint32_t generation = GameGeneration;
  timer_ab.Enabled = false;
  for (std::int16_t i = 1; i < FoundNext; ++i) {
    // There is one call per taken tile, so a column that lost two tiles drops twice.
    DropColumn(static_cast<std::int16_t>(FoundTiles[static_cast<std::size_t>(i)] / TileStride));
    notify();
    if (!waitFor(0.01)) return false;
  }
  if (game.TileCount > 0 || game.BoardMode == 4) {
    GapFound = true;
    // At most 21 sweeps are made, and each sweep closes one empty column.
    for (int sweep = 0; GapFound && sweep < 21; ++sweep)
      if (!FindEmptyColumn()) return false;
  } else {
    game.BonusWordEarned = true;
    endscore_Click();
    if (!inPlay(generation)) return false;
  }
  if (game.BoardMode != 4) {
    if (game.TileCount > 0 && game.TileCount < game.BoardMode * 10) CheckVowels();
    if (game.TileCount <= 0) endscore_Click();
    if (!inPlay(generation)) return false;
  }
  if (game.BoardMode == 4 && game.TileCount <= 0) {
    AttackCleared = true;
    PlaySound(2);
    ComputeBonus();
  }
  if (game.BoardMode == 4 && !game.GameOver && !game.Paused) timer_ab.Enabled = true;
  notify();
  return true;
}

void Brel::DropColumn(std::int16_t column) {
  // Slots are scanned up from the column's bottom; the first gap found is closed by moving every
  // slot above it down one and blanking the top slot.
  const std::size_t bottom = static_cast<std::size_t>(column) * 13, top = bottom + 12;
  for (std::size_t g = bottom; g <= top; ++g) {
    if (!Col[g].isGap()) continue;
    for (std::size_t i = g; i < top; ++i) moveSlot(i + 1, i);
    blankSlot(top);
    return;
  }
}

bool Brel::FindEmptyColumn() {
  LastUsedCol = 0;
  for (std::int16_t c = ColMax; c >= 0; --c)
    if (!Col[static_cast<std::size_t>(c * TileStride)].Caption.empty()) {
      LastUsedCol = c;
      break;
    }
  GapFound = false;
  for (std::int16_t c = 0; c <= LastUsedCol; ++c)
    if (Col[static_cast<std::size_t>(c * TileStride)].Caption.empty()) {
      GapFound = true;
      EmptyCol = c;
    }
  if (!letEventsRun()) return false;
  return GapFound ? ShiftColumnsLeft(EmptyCol) : true;
}

bool Brel::ShiftColumnsLeft(std::int16_t column) {
  for (int c = column; c < LastUsedCol; ++c)
    for (int row = 0; row < 13; ++row)
      moveSlot(static_cast<std::size_t>((c + 1) * 13 + row), static_cast<std::size_t>(c * 13 + row));
  for (int row = 0; row < 13; ++row) blankSlot(static_cast<std::size_t>(LastUsedCol * 13 + row));
  notify();
  return waitFor(0.001);
}

void Brel::CheckVowels() {
  int vowels = 0;
  for (const Tile& t : Col)
    if (t.Caption.size() == 1 && std::string_view("aeiouy").find(t.Caption[0]) != std::string_view::npos) ++vowels;
  if (vowels == 0 && game.BoardMode != 4 && !game.GameOver) {
    blahplace.Caption = "No more vowels.";
    notify();
    PlaySound(4);
  }
}

}  // namespace zub
