#include "app/GameApp.h"

#include "game/ui/PlayerNamesView.h"

namespace zub {

GameApp::GameApp(std::filesystem::path folder) : host_(folder), brel_(host_, random_, std::move(folder)) {
  host_.registerView<FrmPlayerNames>([](FrmPlayerNames& m) { return new PlayerNamesView(m); });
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
