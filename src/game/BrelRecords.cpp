#include "game/Brel.h"
#include "records/FoundWords.h"

namespace zub {

HighScoreGame Brel::highScoreGame() const {
  return HighScoreGame{game.TwoPlayer, settings.TimedGame, game.BoardMode,  game.Score,
                       game.PlayerNames, game.BestWord,     game.BestWordScore};
}

void Brel::CheckHighScore(std::int16_t score) {
  // A new top-ten score brings the next bonus word with its sound.
  if (highScores.CheckHighScore(score, highScoreGame())) game.BonusWordEarned = true;
}

void Brel::mnuHighScore_Click() { highScores.ShowCurrentHighScores(highScoreGame()); }

void Brel::LogFoundWord(const std::string& word) { zub::LogFoundWord(folder_, word); }

}  // namespace zub
