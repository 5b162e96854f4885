#include "app/GameApp.h"

#include "game/ui/PlayerNamesView.h"
#include "options/FrmOptions.h"
#include "options/ui/OptionsView.h"
#include "records/SettingsFile.h"
#include "records/ui/RecordsViews.h"

namespace zub {

GameApp::GameApp(std::filesystem::path folder) : host_(folder), brel_(host_, random_, std::move(folder)) {
  host_.registerView<FrmPlayerNames>([](FrmPlayerNames& m) { return new PlayerNamesView(m); });
  registerOptionsView(host_);
  registerRecordsViews(host_);
  shell_ = std::make_unique<DesktopShell>();
  brel_.windows.Settings = [this] { openSettings(); };
  brelView_ = std::make_unique<BrelView>(brel_);
  brel_.changed = [this] { brelView_->sync(); };
  brel_.frmSplash.changed = [this] {
    if (brel_.frmSplash.Loaded && !splashView_) splashView_ = std::make_unique<SplashView>(brel_.frmSplash);
    if (splashView_) splashView_->sync();
    if (!brel_.frmSplash.Loaded) splashView_.reset();
  };
}

void GameApp::openSettings() {
  OptionsCallbacks callbacks;
  callbacks.PaintBackground = [this] { brel_.PaintBackground(); };
  callbacks.TwoPlayerToggle = [this] { brel_.TwoPlayerToggle(); };
  callbacks.SaveSettings = [this] { SaveSettings(brel_.folder(), brel_.settings, brel_.game.Difficulty); };
  callbacks.ApplyTimedMode = [this] { brel_.ApplyTimedMode(); };
  callbacks.LayoutBoard = [this] { brel_.LayoutBoard(); };
  callbacks.LoadDezez = [this] { return brel_.LoadDezez(false); };
  mnuOpPage_Click(OptionsContext{host_, brel_.settings, brel_.game, brel_.folder(), ZUB_UPDATE_BASE_URL, callbacks, *shell_});
}

bool GameApp::start() {
  brel_.Form_Load();
  return !host_.ended();
}

}  // namespace zub
