#include "game/Brel.h"

namespace zub {

void Brel::AB_Init() {
  AttackCleared = false;
  if (settings.BoardChoice == 4) {
    DropTicks = 10;
    timer_ab.Enabled = true;
    settings.TimedGame = 1;
    DropCount = 0;
    ApplyTimedMode();
  } else {
    timer_ab.Enabled = false;
  }
  notify();
}

void Brel::timer_ab_Timer() {
  ++DropCount;
  if (DropCount >= DropTicks) {
    AttackTick();
    DropCount = 0;
  }
  const int d = DropTicks;
  if (game.Clock > ((30 - d) + 5 * game.Difficulty) * (11 - d) && d > 1) DropTicks = static_cast<std::int16_t>(d - 1);
}

void Brel::AttackTick() {
  if (InputLocked.locked()) return;  // the due drop is lost
  const std::int16_t column = random_.RandomInt(10);
  const auto top = static_cast<std::int16_t>(column * TileStride + 12);
  if (Col[static_cast<std::size_t>(top)].Caption.empty()) {
    NewLetter(top);
    ++game.TileCount;
    DropNewLetter(column);
  } else {
    endscore_Click();  // a full column: the end, or a pass in a two-player game
  }
  notify();
}

void Brel::DropNewLetter(std::int16_t column) {
  const auto bottom = static_cast<std::size_t>(column * TileStride);
  const bool close = Col[bottom].Caption.empty() && column > 0 && Col[bottom - 13].Caption.empty();
  for (int r = 11; r >= 0; --r) {
    const std::size_t slot = bottom + static_cast<std::size_t>(r);
    if (!Col[slot].Caption.empty()) continue;
    moveSlot(slot + 1, slot);
    blankSlot(slot + 1);
    notify();
    host_.pause(0.002);  // the fall is seen, and nothing else runs in the middle of it
  }
  PlaySound(9);
  if (close) {
    // The column closing holds a lock of its own, so a pause meanwhile keeps the board locked.
    InputLocked.attack = true;
    const bool same = RemoveWord();
    if (same) InputLocked.attack = false;
  }
}

}  // namespace zub
