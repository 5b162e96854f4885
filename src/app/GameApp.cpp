#include "app/GameApp.h"

namespace zub {

GameApp::GameApp(std::filesystem::path folder) : brel_(host_, random_, std::move(folder)) {
  brelView_ = std::make_unique<BrelView>(brel_);
  brel_.changed = [this] { brelView_->sync(); };
  brel_.frmSplash.changed = [this] {
    if (brel_.frmSplash.Loaded && !splashView_) splashView_ = std::make_unique<SplashView>(brel_.frmSplash);
    if (splashView_) splashView_->sync();
    if (!brel_.frmSplash.Loaded) splashView_.reset();
  };
}

bool GameApp::start() {
  brel_.Form_Load();
  return !host_.ended();
}

}  // namespace zub
