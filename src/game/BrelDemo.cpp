/*
 * Plays a scripted demonstration on a new large board. It plants one word's letters on touching
 * tiles, clicks them in order with half-second waits, submits the word, and then starts a fresh
 * game.
 */
#include "game/Brel.h"

namespace zub {
namespace {

// One planted letter: the tile it goes on, plus the tag and text colour that tile gets.
struct Planted {
  char letter;
  std::int16_t tile;
  const char* tag;
  VbColor colour;
};

// "zubwords" on a chain of touching tiles in the middle of the large board.
constexpr Planted kChain[] = {
    {'z', 32, "1", kButtonText}, {'u', 45, "1", kButtonText}, {'b', 44, "2", kBlue},
    {'w', 56, "3", kPurple},     {'o', 42, "1", kButtonText}, {'r', 28, "1", kButtonText},
    {'d', 14, "1", kButtonText}, {'s', 1, "1", kButtonText},
};

}  // namespace

void Brel::RunDemo() {
  mnuLBoard_Click();
  NewGame();
  txtInputWord.Caption.clear();
  for (const Planted& p : kChain) {
    Tile& t = Col[static_cast<std::size_t>(p.tile)];
    t.Caption = std::string(1, p.letter);
    t.ForeColor = p.colour;
    t.Tag = p.tag;
  }
  notify();
  host_.messageBox("Demo will find the word ZUBWORDS in the middle of the board.", MsgButtons::Ok,
                   MsgIcon::Information, "Zub!words");
  for (const Planted& p : kChain) {
    Col_Click(p.tile);
    // This wait ends only with the program, so the demo carries on across the game changes it
    // causes itself.
    if (!waitWhileOpen(0.5)) return;
  }
  if (!waitWhileOpen(1)) return;
  game.GameOver = true;
  txtInputWord_KeyPress(13);
  if (!waitWhileOpen(1)) return;
  host_.messageBox("The word was removed. Try it yourself in this new game. :)", MsgButtons::Ok,
                   MsgIcon::Information, "Zub!words");
  NewGame();
}

}  // namespace zub
