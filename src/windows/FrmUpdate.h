#pragma once
// The update window: checks the update server's version file, downloads the new program file on
// request and hands it to the outside updater, then closes the game. It also holds the download
// channel every download of the game shares.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Host.h"
#include "download/HttpClient.h"
#include "windows/WindowControls.h"
#include "windows/ZubUpdate.h"

namespace zub {

// The most each download of the update window may weigh: the version file is three short items,
// the program has a few megabytes.
inline constexpr std::int64_t kVersionFileMaxBytes = std::int64_t{64} << 10;
inline constexpr std::int64_t kProgramFileMaxBytes = std::int64_t{64} << 20;

// Whether the server's version is newer than the program's: both must be digits "." digits.
bool IsNewerVersion(const std::string& offered, const std::string& mine);

class FrmUpdate : public Form {
 public:
  static constexpr const char* kVersionPath = "/zub/ver.txt";
  static constexpr const char* kVersionFile = "ver.txt";
  static constexpr const char* kProgramPath = "/zub/zub!dezez.new";
  static constexpr const char* kProgramFile = "zub!dezez.new";
  static constexpr const char* kNotAProgramMessage =
      "Zub! The downloaded file is not a program for this computer, so it was not installed.";

  using UpdaterFactory = std::function<std::unique_ptr<ZubUpdate>()>;

  // folder: the program's folder; major.minor: the running version; makeUpdater: a new outside
  // updater, or null when it is not installed; closeMainWindow: unloads the main window (which
  // writes the settings and ends the program).
  FrmUpdate(Host& host, HttpClient& inet, std::filesystem::path folder, int major, int minor,
            UpdaterFactory makeUpdater, std::function<void()> closeMainWindow);
  ~FrmUpdate() override;

  // Creates the window unless it is loaded: runs Form_Load, with the whole version check.
  void Load();
  // Loads the window if needed and shows it without waiting.
  void Show();

  void Form_Load();
  void getnew_Click();
  void cmdOK_Click();
  void cancel_Click();
  void qup_ShutdownApp();

  HttpClient& Inet1;  // the download channel of every download
  Label Label1;
  ProgressBar ProgressBar1;
  Label cmdOK, getnew, cancel;
  std::string AppVersion;
  bool NewVersionReady = false;
  std::unique_ptr<ZubUpdate> qup;

 private:
  std::string url(const char* path) const;
  bool downloadProgram();
  void dropDownload();
  void updaterFailed();

  Host& host_;
  std::filesystem::path folder_;
  int major_, minor_;
  UpdaterFactory makeUpdater_;
  std::function<void()> closeMainWindow_;
};

}  // namespace zub
