#pragma once
// Puts the game together: the desktop host, the generator, the form models and their views.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "game/Brel.h"
#include "game/Random.h"
#include "game/ui/BrelView.h"
#include "game/ui/SplashView.h"
#include "options/ui/DesktopShell.h"
#include "platform/RandomSource.h"
#include "platform/qt/QtHost.h"
#include "windows/FrmAbout.h"
#include "windows/FrmHelp.h"
#include "windows/FrmUpdate.h"
#include "download/CurlHttpClient.h"
#include "windows/ui/QtLinkOpener.h"

namespace zub {

// Where the game fetches its version file, new program and dictionaries, and who puts a new
// program in place.
struct UpdateSource {
  std::string baseUrl;  // scheme and host of the update server, without a final "/"
  FrmUpdate::UpdaterFactory makeUpdater;
};

// The game's own: the server fixed at build time and zubupdate beside the program.
UpdateSource gameUpdateSource(const std::filesystem::path& folder);

class GameApp {
 public:
  explicit GameApp(std::filesystem::path folder) : GameApp(folder, gameUpdateSource(folder)) {}
  GameApp(std::filesystem::path folder, UpdateSource updates);
  // Runs the start-up; false when the program already ended (no dictionary).
  bool start();

  Brel& brel() { return brel_; }
  BrelView& brelView() { return *brelView_; }
  SplashView* splashView() { return splashView_.get(); }
  QtHost& host() { return host_; }
  FrmUpdate& frmUpdate() { return frmUpdate_; }

 private:
  void openSettings();
  bool downloadLanguage(const std::string& url, const std::filesystem::path& folder, std::int64_t maxBytes);

  // Declared in the order they need each other: the windows use the host and the download
  // channel, and the main window closes through brel_.
  QtHost host_;
  CurlHttpClient inet_;
  QtLinkOpener links_;
  DesktopShell shell_;
  ClockSeededRandom source_;
  Randomizer random_{source_};
  Brel brel_;
  FrmUpdate frmUpdate_;
  FrmAbout frmAbout_;
  FrmHelp frmHelp_;
  std::unique_ptr<BrelView> brelView_;
  std::unique_ptr<SplashView> splashView_;
};

}  // namespace zub
