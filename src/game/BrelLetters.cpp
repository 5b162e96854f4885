/*
 * Deals random letters onto the board. Letters holds the language's letters 1-based in three
 * classes counted by LetterClass: rare first, then middle, then common. Each tile's Tag and colour
 * record its class: "3" purple for rare, "2" blue for middle, "1" plain for common. FillBoard
 * deals every slot inside the board and counts rare letters in RareCount against RareMax, and
 * AddRareLetters then tops them up to RareMin.
 */
#include <cmath>

#include "game/Brel.h"

namespace zub {
namespace {

void setLetter(Tile& t, const std::string& letter, const char* tag, VbColor colour) {
  t.Caption = letter;
  t.Tag = tag;
  t.ForeColor = colour;
}

}  // namespace

// An Attack board is dealt only 7 rows high, whatever BoardRows holds.
std::int16_t Brel::boardHeight() const { return game.BoardMode == 4 ? 7 : BoardRows; }

void Brel::NewLetter(std::int16_t tile) {
  Tile& t = Col[static_cast<std::size_t>(tile)];
  const int d = game.Difficulty;
  const int n = LetterClass[0], rare = LetterClass[1], middle = LetterClass[2], common = LetterClass[3];
  t.Visible = true;
  t.BackStyle = 1;

  int v = random_.RandomInt(100);
  // Doubling v for other languages lowers their chance of a rare letter.
  if (settings.LangIndex > 0) v *= 2;

  random_.SetRandomPick(30);
  // A small pick gives a middle-class letter, and the chance grows with difficulty.
  if (random_.RandomPick < d + 3) {
    random_.SetRandomPick(static_cast<std::int16_t>(middle));
    setLetter(t, Letters[static_cast<std::size_t>(rare + random_.RandomPick + 1)], "2", kBlue);
    return;
  }
  // Example: at difficulty 3, a v from 0 to 9 gives a rare letter while fewer than RareMax rare
  // letters have been dealt.
  if (v <= d * d && RareCount < RareMax) {
    int j;
    if (v == 0) {
      j = random_.RandomInt(static_cast<std::int16_t>(rare));
    } else {
      // Position j comes with chance (2j + 1) / rare², favouring the commoner rare letters.
      random_.SetRandomPick(static_cast<std::int16_t>(rare * rare));
      j = static_cast<int>(std::sqrt(static_cast<double>(random_.RandomPick)));
    }
    setLetter(t, Letters[static_cast<std::size_t>(j + 1)], "3", kPurple);
    ++RareCount;
    return;
  }
  // A harder game or a larger VowelAdjust narrows the range, so picks of 10 or less, which choose
  // among the last five letters, come up more often.
  const int R = 90 - 2 * (d + 3) - 2 * settings.VowelAdjust;
  random_.SetRandomPick(static_cast<std::int16_t>(R));
  const int r = random_.RandomPick;
  int position;
  if (r <= 10) {
    // The five last letters of the table, weighted 5, 2, 2, 1, 1.
    position = r <= 4 ? n : r <= 6 ? n - 1 : r <= 8 ? n - 2 : r == 9 ? n - 3 : n - 4;
  } else {
    random_.SetRandomPick(static_cast<std::int16_t>(common));
    position = rare + middle + random_.RandomPick + 1;
  }
  setLetter(t, Letters[static_cast<std::size_t>(position)], "1", kButtonText);
}

void Brel::FillBoard() {
  RareCount = 0;
  const std::int16_t height = boardHeight();
  for (std::int16_t i = 0; i <= TileMax; ++i) {
    Tile& t = Col[static_cast<std::size_t>(i)];
    t.Caption.clear();
    t.Tag = "0";
    t.BackStyle = 0;
    const int column = i / TileStride, row = i - column * TileStride;
    // An Attack board keeps the slots above its dealt rows visible, as blanks.
    if (column < BoardCols && row < height) NewLetter(i);
    else if (game.BoardMode != 4) t.Visible = false;
  }
  if (RareCount < RareMin) AddRareLetters();
  notify();
}

void Brel::AddRareLetters() {
  const std::int16_t height = boardHeight();
  random_.Randomize(host_.timeOfDay());
  for (int tries = 0;;) {
    if (RareCount >= RareMin) break;
    // At most TileMax tries are made, so the loop ends even when free slots run short.
    if (++tries > TileMax) break;
    random_.SetRandomPick(static_cast<std::int16_t>(TileMax + 1));
    const int t = random_.RandomPick;
    const int column = t / TileStride, row = t - column * TileStride;
    Tile& tile = Col[static_cast<std::size_t>(t)];
    if (column < BoardCols && row < height && tile.Tag != "3") {
      random_.SetRandomPick(LetterClass[1]);
      setLetter(tile, Letters[static_cast<std::size_t>(random_.RandomPick + 1)], "3", kPurple);
      ++RareCount;
    }
  }
}

void Brel::ColourTile(std::int16_t tile) {
  const int rare = LetterClass[1], middle = LetterClass[2];
  // Finds the tile's letter in the table and sets its colour and Tag from the class that letter's
  // position falls in.
  for (int k = 1; k <= LetterClass[0]; ++k) {
    const bool same = Col[static_cast<std::size_t>(tile)].Caption == Letters[static_cast<std::size_t>(k)];
    if (!letTimersRun()) return;  // the board is being dealt: no clicks on it yet
    if (!same) continue;
    Tile& t = Col[static_cast<std::size_t>(tile)];  // events may have run: look again
    if (k <= rare) {
      t.ForeColor = kPurple;
      t.Tag = "3";
    } else if (k <= rare + middle) {
      t.ForeColor = kBlue;
      t.Tag = "2";
    } else {
      t.ForeColor = kButtonText;
      t.Tag = "1";
    }
    return;
  }
}

}  // namespace zub
