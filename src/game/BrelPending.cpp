#include "game/Brel.h"

// Calls into parts of the game that are not built yet: the found-words file and the high-score
// lists.
namespace zub {

void Brel::LogFoundWord(const std::string&) {}
void Brel::CheckHighScore(std::int16_t) {}

}  // namespace zub
