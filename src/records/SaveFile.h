#pragma once
// savegame.zub: two header lines and one line per board slot, each "first:second;third".
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace zub {

inline constexpr const char* kSaveFile = "savegame.zub";

struct SavedTile {
  std::string Caption;  // Windows-1252, empty for an empty slot
  std::string Tag;      // "0" to "3"
  std::int32_t ForeColor = 0;
};

struct SavedGame {
  std::int16_t BoardMode = 3, Difficulty = 1, Score = 0;
  std::int16_t Bonus = 0, TileCount = 0, Clock = 0;
  std::array<SavedTile, 130> tiles;
};

std::string SaveFileText(const SavedGame& game);
// Writes the whole file safely; false when it could not be written (the old file then stays).
bool WriteSaveFile(const std::filesystem::path& folder, const SavedGame& game);

enum class SaveFileRead { Missing, Invalid, Ok };
// Reads and checks the whole file before anything is taken from it: 132 lines, both separators on
// every line, numbers in range, board size and difficulty 1 to 4, tags "0" to "3".
SaveFileRead ReadSaveFile(const std::filesystem::path& folder, SavedGame& game);

}  // namespace zub
