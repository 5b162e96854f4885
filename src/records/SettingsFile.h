#pragma once
// zubwords.ini: ten decimal lines, CR LF each.
#include <cstdint>
#include <filesystem>
#include <string>

#include "records/Settings.h"

namespace zub {

inline constexpr const char* kSettingsFile = "zubwords.ini";

enum class SettingsRoad {
  Read,      // ten values read (and kept inside the ranges the game uses)
  Defaults,  // the file was missing, short or unreadable: every setting took its default
};

// Reads the settings; on the default road applies the defaults and writes them to the file.
SettingsRoad LoadSettings(const std::filesystem::path& folder, Settings& settings);

// Writes the settings; line 9 holds the difficulty of the game in play. Errors are ignored.
void SaveSettings(const std::filesystem::path& folder, const Settings& settings, std::int16_t difficulty);

std::string SettingsText(const Settings& settings, std::int16_t difficulty);

}  // namespace zub
