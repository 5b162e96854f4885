#pragma once
// Puts the game together: the desktop host, the generator, the form models and their views.
#include <filesystem>
#include <memory>

#include "game/Brel.h"
#include "game/Random.h"
#include "game/ui/BrelView.h"
#include "game/ui/SplashView.h"
#include "options/ui/DesktopShell.h"
#include "platform/RandomSource.h"
#include "platform/qt/QtHost.h"

namespace zub {

class GameApp {
 public:
  explicit GameApp(std::filesystem::path folder);
  // Runs the start-up; false when the program already ended (no dictionary).
  bool start();

  Brel& brel() { return brel_; }
  BrelView& brelView() { return *brelView_; }
  SplashView* splashView() { return splashView_.get(); }
  QtHost& host() { return host_; }

 private:
  void openSettings();

  QtHost host_;
  ClockSeededRandom source_;
  Randomizer random_{source_};
  Brel brel_;
  std::unique_ptr<BrelView> brelView_;
  std::unique_ptr<SplashView> splashView_;
  std::unique_ptr<DesktopShell> shell_;
};

}  // namespace zub
