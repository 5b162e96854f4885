/*
 * Assembles the running game. The constructor builds the host, the download channel, the main form
 * model and the update, about and help windows, registers the views the host makes for form
 * models, and routes the main model's window requests and change signals to views. The splash view
 * exists only while the splash model is loaded. Settings open the options window with callbacks
 * back into the main model, and start runs the main form's load.
 */
#include "app/GameApp.h"

#include "game/ui/PlayerNamesView.h"
#include "options/FrmOptions.h"
#include "options/ui/OptionsView.h"
#include "records/SettingsFile.h"
#include "records/ui/RecordsViews.h"
#include "download/DownloadFile.h"
#include "windows/ServerConfig.h"
#include "windows/ui/GameUpdater.h"
#include "windows/ui/QtScreen.h"
#include "windows/ui/WindowViews.h"

namespace zub {

UpdateSource gameUpdateSource(const std::filesystem::path& folder) {
  // The updater is only made when asked for, from a copy of the folder.
  return {updateBaseUrl(), [folder] { return makeGameUpdater(folder); }};
}

GameApp::GameApp(std::filesystem::path folder, UpdateSource updates)
    : host_(folder),
      inet_(std::move(updates.baseUrl)),
      brel_(host_, random_, folder),
      frmUpdate_(host_, inet_, folder, PROJECT_VERSION_MAJOR, PROJECT_VERSION_MINOR, std::move(updates.makeUpdater),
                 [this] { brel_.Form_Unload(); }),
      frmAbout_(host_, links_, frmUpdate_, qtScreenTwips, homePageUrl()),
      frmHelp_(host_, qtScreenTwips) {
  host_.registerView<FrmPlayerNames>([](FrmPlayerNames& m) { return new PlayerNamesView(m); });
  registerOptionsView(host_);
  registerRecordsViews(host_);
  registerWindowViews(host_);
  brel_.windows.Settings = [this] { openSettings(); };
  brel_.windows.About = [this] { frmAbout_.ShowModal(); };
  brel_.windows.Instructions = [this] { frmHelp_.ShowModal(); };
  // Made before brel_.changed is hooked, since that handler calls through this pointer.
  brelView_ = std::make_unique<BrelView>(brel_);
  brel_.changed = [this] { brelView_->sync(); };
  // Created on the first change seen while loaded, synced on every change, and dropped after the
  // change that unloads it, which still reaches the view once.
  brel_.frmSplash.changed = [this] {
    if (brel_.frmSplash.Loaded && !splashView_) splashView_ = std::make_unique<SplashView>(brel_.frmSplash);
    if (splashView_) splashView_->sync();
    if (!brel_.frmSplash.Loaded) splashView_.reset();
  };
}

// A dictionary comes through the update window's download channel; touching it loads that
// window unseen, which runs its version check first.
bool GameApp::downloadLanguage(const std::string& url, const std::filesystem::path& folder, std::int64_t maxBytes) {
  frmUpdate_.Load();
  return DownloadFile(host_, frmUpdate_.Inet1, url, folder, maxBytes);
}

void GameApp::openSettings() {
  OptionsCallbacks callbacks;
  callbacks.PaintBackground = [this] { brel_.PaintBackground(); };
  callbacks.TwoPlayerToggle = [this] { brel_.TwoPlayerToggle(); };
  // Saves into the main model's folder with the settings and difficulty current at the time of
  // saving.
  callbacks.SaveSettings = [this] { SaveSettings(brel_.folder(), brel_.settings, brel_.game.Difficulty); };
  callbacks.ApplyTimedMode = [this] { brel_.ApplyTimedMode(); };
  callbacks.LayoutBoard = [this] { brel_.LayoutBoard(); };
  callbacks.LoadDezez = [this] { return brel_.LoadDezez(false); };
  callbacks.DownloadFile = [this](const std::string& url, const std::filesystem::path& folder,
                                  std::int64_t maxBytes) { return downloadLanguage(url, folder, maxBytes); };
  mnuOpPage_Click(
      OptionsContext{host_, brel_.settings, brel_.game, brel_.folder(), inet_.baseUrl(), callbacks, shell_});
}

bool GameApp::start() {
  brel_.Form_Load();
  return !host_.ended();
}

}  // namespace zub
