/*
 * Reads and writes the ten settings as decimal lines. LoadSettings reads fields while each gives a
 * 16-bit number and keeps each value inside its own range through fromValues. Otherwise it falls
 * back to the defaults and writes them straight back. SettingsText writes the same ten values in
 * the same order, putting the given difficulty ninth.
 */
#include "records/SettingsFile.h"

#include <array>
#include <optional>

#include "platform/FieldReader.h"
#include "platform/FileIO.h"
#include "platform/LeadingNumber.h"

namespace zub {
namespace {

// A value outside low to high takes the fallback, not the nearer end. For example, a TurnLength of
// 1 becomes 30, not 2.
std::int16_t within(std::int16_t value, int low, int high, std::int16_t fallback) {
  return (value >= low && value <= high) ? value : fallback;
}

// Values the game never writes would reach letter tables, list numbers and windows that expect
// the usual ranges; each is kept inside its range on its own.
Settings fromValues(const std::array<std::int16_t, 10>& v) {
  Settings s;
  // Any nonzero value, not only 1, reads as sounds off.
  s.SoundChoice = v[0] == 0 ? 0 : 1;
  s.FontChoice = within(v[1], 0, 2, 0);
  s.LangIndex = within(v[2], 0, 9, 0);
  s.BackChoice = within(v[3], 0, 10, 0);
  s.TurnLength = within(v[4], 2, 3600, 30);
  s.TimedGame = within(v[5], 0, 1, 0);
  s.VowelAdjust = within(v[6], 0, 10, 5);
  s.BoardChoice = within(v[7], 1, 4, 3);
  s.DiffChoice = within(v[8], 1, 4, 1);
  s.SaveDezez = within(v[9], 0, 1, 0);
  return s;
}

}  // namespace

SettingsRoad LoadSettings(const std::filesystem::path& folder, Settings& settings) {
  std::string text;
  const ReadStatus status = readWholeFile(folder / kSettingsFile, text);
  if (status == ReadStatus::Ok) {
    FieldReader reader(text);
    std::array<std::int16_t, 10> values{};
    std::size_t count = 0;
    std::string_view field;
    // Stops at the first field that is not a number. With fewer than ten numbers, the whole file
    // falls to the defaults, even when the values before it were good.
    while (count < values.size() && reader.next(field)) {
      const std::optional<std::int16_t> value = leadingInt16(field);
      if (!value) break;
      values[count++] = *value;
    }
    if (count == values.size()) {
      settings = fromValues(values);
      return SettingsRoad::Read;
    }
  }
  settings = Settings{};
  SaveSettings(folder, settings, settings.DiffChoice);
  return SettingsRoad::Defaults;
}

std::string SettingsText(const Settings& s, std::int16_t difficulty) {
  std::string text;
  for (const std::int16_t v : {s.SoundChoice, s.FontChoice, s.LangIndex, s.BackChoice, s.TurnLength, s.TimedGame,
                               s.VowelAdjust, s.BoardChoice, difficulty, s.SaveDezez}) {
    text += std::to_string(v);
    text += "\r\n";
  }
  return text;
}

void SaveSettings(const std::filesystem::path& folder, const Settings& settings, std::int16_t difficulty) {
  (void)writeFileAtomically(folder / kSettingsFile, SettingsText(settings, difficulty));
}

}  // namespace zub
