/*
 * Scores a submitted word and handles waits that can outlive the game. FindAndScoreWord tries each
 * possible start tile, runs the search, takes the start tile and adds the squared score to the
 * submitting player. Each wait reads GameGeneration first and reports false once inPlay fails for
 * it, and callers then return false at once so a replaced game's state is left alone. ComputeBonus
 * works out the one-player or Attack bonus from the tiles left or taken.
 */
#include "game/Brel.h"
#include "game/Waits.h"
#include "platform/VbMath.h"

namespace zub {

bool Brel::waitFor(double seconds) {
  const std::uint32_t generation = GameGeneration;
  return WaitSeconds(host_, seconds, [&] { return inPlay(generation); });
}

bool Brel::letEventsRun() {
  const std::uint32_t generation = GameGeneration;
  if (!inPlay(generation)) return false;
  host_.doEvents();
  return inPlay(generation);
}

// Unlike letEventsRun, this checks only Unloaded and not the game generation.
bool Brel::letTimersRun() {
  if (Unloaded) return false;
  host_.doEventsNoInput();
  return !Unloaded;
}

bool Brel::waitWhileOpen(double seconds) {
  return WaitSeconds(host_, seconds, [this] { return !Unloaded; });
}

void Brel::clearWordSearch() {
  ClearPath();
  WordFound = false;
  FoundNext = 1;
  WordValue = 0;
}

bool Brel::FindAndScoreWord() {
  // A word cut short by another game must not leave its find or its tiles to this one.
  clearWordSearch();
  const std::uint32_t generation = GameGeneration;
  std::vector<std::int16_t> starts;
  const std::int16_t clicked = ClickPath[1];
  // A clicked path is used only when it covers at least MinWordLen letters and its first letter
  // came from a valid tile; otherwise every tile showing the first letter is a start.
  if (ClickPath[0] >= MinWordLen && clicked >= 0 && clicked <= TileMax) {
    // The clicked first tile is the only start, and only while it still shows the first letter.
    if (Col[static_cast<std::size_t>(clicked)].Caption == InputLetters[1]) starts.push_back(clicked);
  } else {
    for (std::int16_t t = 0; t <= TileMax; ++t)
      if (Col[static_cast<std::size_t>(t)].Caption == InputLetters[1]) starts.push_back(t);
  }
  int factor = 1;
  for (const std::int16_t start : starts) {
    PushPathTile(start, 1);
    if (!SearchFrom(start, 1)) return false;
    if (!WordFound) {
      PopPathTile(start, 1);
      continue;
    }
    if (InputWord == BonusWord) {
      factor = 3;
      host_.messageBox("Zub! You found the Bonus Word!\nYou get triple points!");
      if (!inPlay(generation)) return false;
    }
    if (!TakeTile(start)) return false;
    // Example: a word whose WordValue is two more than MinWordLen has a root of 3 and scores 9, or
    // 27 as the bonus word.
    const long long root = WordValue - MinWordLen + 1;
    WordScore = cap16(root * root * factor);
    // The points go to whoever submitted the word, even if a turn ran out meanwhile.
    if (game.TwoPlayer && wordPlayer_ == 2) game.Bonus = cap16(game.Bonus + WordScore);
    else game.Score = cap16(game.Score + WordScore);
    break;
  }
  if (WordFound && !game.GameOver) {
    PassSum = 0;
    // The best word is judged without the triple factor.
    if (WordScore / factor > game.BestWordScore) {
      game.BestWordScore = static_cast<std::int16_t>(WordScore / factor);
      game.BestWord = SubmittedText;
    }
  }
  if (game.TwoPlayer) {
    scoreboard.Caption = std::to_string(game.Score);
    bonuswin.Caption = std::to_string(game.Bonus);
  } else {
    scoreboard.Caption = std::to_string(cap16(game.Score + game.Bonus));
  }
  lastword.Caption = std::to_string(WordScore);
  WordValue = 0;
  // The turn passes only if the submitter still holds it, so a turn that timed out meanwhile is
  // not switched back.
  if (game.TwoPlayer && game.CurPlayer == wordPlayer_) SwitchPlayer();
  notify();
  return true;
}

bool Brel::TakeTile(std::int16_t tile) {
  Tile& t = Col[static_cast<std::size_t>(tile)];
  t.ForeColor = kRed;
  notify();
  if (!waitFor(0.01)) return false;
  // FoundTiles is 1-based and records each taken tile for RemoveWord; a write past its end is
  // skipped.
  if (FoundNext < static_cast<std::int16_t>(FoundTiles.size())) FoundTiles[static_cast<std::size_t>(FoundNext)] = tile;
  if (!BlankTile(tile)) return false;
  WordValue = cap16(WordValue + t.value());
  ++FoundNext;
  --game.TileCount;
  game.TilesTaken = cap16(game.TilesTaken + 1);
  // The bonus is recomputed for every tile taken in an Attack game and, in one-player play, once
  // fewer than BonusTiles tiles remain.
  if ((!game.TwoPlayer && game.TileCount < BonusTiles) || game.BoardMode == 4) ComputeBonus();
  notify();
  return true;
}

bool Brel::BlankTile(std::int16_t tile) {
  const std::uint32_t generation = GameGeneration;
  Tile& t = Col[static_cast<std::size_t>(tile)];
  // The tile shows '*' while the sound plays, then goes blank.
  t.Caption.assign(1, '*');
  t.BackColor = kButtonFace;
  notify();
  if (settings.SoundOn()) PlaySound(0);
  else host_.pause(0.001);
  if (!inPlay(generation)) return false;
  t.Caption.clear();
  notify();
  host_.pause(0.001);
  return true;
}

void Brel::ComputeBonus() {
  if (game.TwoPlayer) return;  // there Bonus is player 2's score
  const int d = game.Difficulty;
  long long bonus;
  if (game.BoardMode == 4) {
    // Example: difficulty 3 with 70 tiles taken gives (70 − 50) × 3 / 2 = 30.
    bonus = std::max(0LL, roundHalfEven((game.TilesTaken - 50) * d / 2.0));
    if (AttackCleared) bonus += BonusTiles * 5 * d;
  } else {
    // Example: the Large board at difficulty 2 with 12 tiles left gives (20 − 12) × 5 × 2 = 80;
    // clearing the board gives 200 + 200 = 400.
    bonus = std::max(0, (BonusTiles - game.TileCount) * 5 * d);
    if (game.TileCount == 0) bonus += BonusTiles * 5 * d;
  }
  if (bonus >= 1) {
    game.Bonus = cap16(bonus);
    bonuslabel.Visible = true;
    bonuswin.Visible = true;
    bonuswin.Caption = std::to_string(game.Bonus);
  } else {
    game.Bonus = 0;
  }
}

}  // namespace zub
