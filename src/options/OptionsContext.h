#pragma once
// What the settings window needs from the rest of the game: the shared settings and game state,
// the program's folder, the update server, and the main window's commands it calls back.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "game/GameState.h"
#include "platform/Host.h"
#include "records/Settings.h"

namespace zub {

// Opens a file with the desktop's default program for it; a failure is not reported.
class ShellOpen {
 public:
  virtual ~ShellOpen() = default;
  virtual void open(const std::filesystem::path& file) = 0;
};

struct OptionsCallbacks {
  std::function<void()> PaintBackground;
  std::function<void()> TwoPlayerToggle;  // called with TwoPlayer set to the state before the change
  std::function<void()> SaveSettings;     // writes the settings file
  std::function<void()> ApplyTimedMode;
  std::function<void()> LayoutBoard;  // the main window at the new scale; the game in play stays
  // Reloads the dictionary of LangIndex (LoadDezez(False)); false when the program is ending.
  std::function<bool()> LoadDezez;
  // Fetches the URL into the folder under the URL's last segment; false after its own message,
  // also when the body is longer than maxBytes.
  std::function<bool(const std::string& url, const std::filesystem::path& folder, std::int64_t maxBytes)> DownloadFile;
};

struct OptionsContext {
  Host& host;
  Settings& settings;
  GameState& game;  // TwoPlayer is switched here; BoardMode and GameOver tell an Attack game
  std::filesystem::path folder;
  std::string updateServer;  // "http://" + host of the update server, without a path
  OptionsCallbacks callbacks;
  ShellOpen& shell;
};

}  // namespace zub
