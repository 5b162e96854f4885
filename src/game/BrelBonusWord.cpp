#include "game/Brel.h"
#include "platform/VbMath.h"

namespace zub {

bool Brel::chooseBonusWord() {
  const std::int32_t wordMax = Dezez.WordMax();
  if (wordMax < 0) return false;
  const int d = game.Difficulty, m = game.BoardMode;
  auto fits = [&](std::int32_t i) {
    const auto length = static_cast<int>(Dezez[static_cast<std::size_t>(i)].size());
    return length >= d * m - 2 && length <= BoardRows;
  };
  random_.SetRandomPick(cap16(roundHalfEven(wordMax / 100.0)));
  std::int32_t i = random_.RandomInt(100) + 100 * random_.RandomPick;
  if (i > wordMax) i = std::min<std::int32_t>(1, wordMax);
  // The walk wraps from the next-to-last word to the second, so it is bounded by one pass over
  // the list; the two words it skips after a wrap are looked at last.
  for (std::int32_t looked = 0; looked <= wordMax; ++looked) {
    if (fits(i)) {
      BonusWord = std::string(Dezez[static_cast<std::size_t>(i)]);
      return true;
    }
    ++i;
    if (i >= wordMax) i = std::min<std::int32_t>(1, wordMax);
    if (!letTimersRun()) return false;
  }
  for (const std::int32_t edge : {std::int32_t{0}, wordMax})
    if (fits(edge)) {
      BonusWord = std::string(Dezez[static_cast<std::size_t>(edge)]);
      return true;
    }
  return false;
}

void Brel::PlaceBonusWord() {
  if (game.BoardMode == 4) return;
  if (!chooseBonusWord()) {
    BonusWord.clear();  // no word of the right length: no bonus word this game
    return;
  }
  const std::string word = BonusWord;  // a copy: the letters of a submitted word go elsewhere
  std::vector<std::int16_t> written;
  random_.SetRandomPick(BoardCols);
  int column = random_.RandomPick;
  int attempts = 0;
  for (const char letter : word) {
    for (;;) {
      if (++attempts > 3000) {
        host_.messageBox("too many runs for rand word");
        goto placed;
      }
      random_.SetRandomPick(3);
      const int c = column - 1 + random_.RandomPick;
      random_.SetRandomPick(BoardRows);
      const int tile = c * 13 + random_.RandomPick;
      const bool used = std::find(written.begin(), written.end(), tile) != written.end();
      const bool ok = !used && tile >= 0 && c < BoardCols;
      if (ok) {
        Col[static_cast<std::size_t>(tile)].Caption = std::string(1, letter);
        ColourTile(static_cast<std::int16_t>(tile));
        written.push_back(static_cast<std::int16_t>(tile));
        column = c;
      }
      if (!letTimersRun()) return;  // the program is ending
      if (ok) break;
    }
  }
placed:
  if (game.BonusWordEarned) PlaySound(6);
  txtInputWord.Caption = "bonus word = ";
  blahplace.Caption = BonusWord;
  notify();
}

}  // namespace zub
