#include "windows/FrmUpdate.h"

#include <string_view>

#include "platform/Cp1252.h"
#include "platform/FieldReader.h"
#include "platform/FileIO.h"
#include "platform/ProgramFormat.h"
#include "download/DownloadFile.h"
#include "windows/UnloadForm.h"

namespace zub {
namespace {

struct VersionFile {
  std::string version, keyword, message;
};

// The three items of the version file (of its first kVersionFileMaxBytes: a huge notice is cut
// here rather than hold up the windows while its message box is laid out); missing items are empty.
bool readVersionFile(const std::filesystem::path& path, VersionFile& out) {
  std::string text;
  if (readFileHead(path, kVersionFileMaxBytes, text) != ReadStatus::Ok) return false;
  FieldReader reader(text);
  std::string_view item;
  if (reader.next(item)) out.version = item;
  if (reader.next(item)) out.keyword = item;
  if (reader.next(item)) out.message = item;
  return true;
}

// A version number is digits "." digits; anything else (an error page, "2.1.1") is none.
bool splitVersion(std::string_view v, std::string_view& major, std::string_view& minor) {
  const std::size_t dot = v.find('.');
  if (dot == std::string_view::npos) return false;
  major = v.substr(0, dot);
  minor = v.substr(dot + 1);
  const auto digits = [](std::string_view d) {
    return !d.empty() && d.find_first_not_of("0123456789") == std::string_view::npos;
  };
  return digits(major) && digits(minor);
}

// Compares two digit strings by value, however long they are.
int compareNumbers(std::string_view a, std::string_view b) {
  const auto trim = [](std::string_view d) {
    const std::size_t first = d.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view{} : d.substr(first);
  };
  a = trim(a);
  b = trim(b);
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b);
}

}  // namespace

FrmUpdate::FrmUpdate(Host& host, HttpClient& inet, std::filesystem::path folder, int major, int minor,
                     UpdaterFactory makeUpdater, std::function<void()> closeMainWindow)
    : Inet1(inet),
      host_(host),
      folder_(std::move(folder)),
      major_(major),
      minor_(minor),
      makeUpdater_(std::move(makeUpdater)),
      closeMainWindow_(std::move(closeMainWindow)) {
  Caption = "Update Zub!words";
  Width = 4185;
  Height = 1815;
  Label1 = placedLabel("", 600, 240, 3255, 495);
  static_cast<Label&>(ProgressBar1) = placedLabel("", 480, 840, 3375, 255);
  cmdOK = placedLabel("OK", 240, 1320, 855, 495);
  getnew = placedLabel("Get Latest Version", 1200, 1320, 1695, 495);
  cancel = placedLabel("Cancel", 3000, 1320, 855, 495);
}

FrmUpdate::~FrmUpdate() {
  if (Loaded) UnloadForm(*this);  // takes a window still on screen down with it
}

bool IsNewerVersion(const std::string& offered, const std::string& mine) {
  // Compared as numbers, so 2.10 is newer than 2.9; text that is no version number is never
  // offered, since whatever came with it would be swapped in for the program.
  std::string_view offeredMajor, offeredMinor, myMajor, myMinor;
  if (!splitVersion(offered, offeredMajor, offeredMinor) || !splitVersion(mine, myMajor, myMinor)) return false;
  const int major = compareNumbers(offeredMajor, myMajor);
  return major != 0 ? major > 0 : compareNumbers(offeredMinor, myMinor) > 0;
}

std::string FrmUpdate::url(const char* path) const { return Inet1.baseUrl() + path; }

void FrmUpdate::Load() {
  if (Loaded) return;
  Loaded = true;
  Form_Load();
}

void FrmUpdate::Show() {
  Load();
  host_.showModeless(*this);
}

void FrmUpdate::Form_Load() {
  // A fresh window: every control as designed.
  Label1.Caption.clear();
  cmdOK.Enabled = cmdOK.Visible = true;
  getnew.Enabled = true;
  cancel.Enabled = true;

  qup = makeUpdater_ ? makeUpdater_() : nullptr;
  if (qup) qup->ShutdownApp = [this] { qup_ShutdownApp(); };
  AppVersion = std::to_string(major_) + "." + std::to_string(minor_);
  getnew.Enabled = false;
  ProgressBar1.Value = 5;
  NewVersionReady = false;
  Label1.Caption = "Checking for an updated version.";
  notify();
  host_.doEvents();

  VersionFile file;
  if (!DownloadFile(host_, Inet1, url(kVersionPath), folder_, kVersionFileMaxBytes) ||
      !readVersionFile(folder_ / kVersionFile, file)) {
    ProgressBar1.Value = 100;
    Label1.Caption = "Unable to download version file from server.";
    notify();
    return;
  }
  ProgressBar1.Value = 5;
  Label1.Caption = "Version file downloaded.";
  notify();

  if (file.keyword == "message") {
    host_.messageBox(file.message, MsgButtons::Ok, MsgIcon::None, kAppTitle);
    ProgressBar1.Value = 100;
  } else if (IsNewerVersion(file.version, AppVersion)) {
    Label1.Caption = "There is an update available to version " + file.version;
    getnew.Enabled = true;
    ProgressBar1.Value = 20;
  } else {
    Label1.Caption = "There is no update available.";
    ProgressBar1.Value = 100;
    cancel.Enabled = true;
  }
  notify();
}

void FrmUpdate::getnew_Click() {
  cmdOK.Enabled = false;
  cmdOK.Visible = false;
  cancel.Enabled = false;
  notify();
  if (downloadProgram()) {
    ProgressBar1.Value = 100;
    NewVersionReady = true;
    Label1.Caption = "Download complete. Click OK to restart with the new version of Zub!words.";
    cmdOK.Enabled = cmdOK.Visible = true;
    cancel.Enabled = false;
    getnew.Enabled = false;
  } else {
    ProgressBar1.Value = 100;
    Label1.Caption = "Zub! Unable to download latest version.";
    cancel.Enabled = true;
  }
  notify();
}

// An error page or another machine's program, handed to the updater, would leave a game that no
// longer starts: such a body counts as a failed download. It is looked at before it replaces
// anything, so an older download stays as it was.
bool FrmUpdate::downloadProgram() {
  bool notAProgram = false;
  const auto isProgram = [&](const std::filesystem::path& file) {
    notAProgram = !isProgramForThisMachine(file);
    return !notAProgram;
  };
  const bool ok = DownloadFile(host_, Inet1, url(kProgramPath), folder_, kProgramFileMaxBytes, isProgram);
  if (notAProgram) host_.messageBox(kNotAProgramMessage, MsgButtons::Ok, MsgIcon::Exclamation, kAppTitle);
  return ok;
}

void FrmUpdate::dropDownload() {
  std::error_code ec;
  std::filesystem::remove(folder_ / kProgramFile, ec);
}

void FrmUpdate::cmdOK_Click() {
  if (!NewVersionReady) {
    UnloadForm(*this);
    return;
  }
  // A program fetched without encryption is installed only when the player says so.
  if (Inet1.baseUrl().rfind("http://", 0) == 0 &&
      host_.messageBox("The new version was downloaded without encryption (http). Install it anyway?",
                       MsgButtons::YesNo, MsgIcon::Question, kAppTitle) != MsgResult::Yes) {
    dropDownload();
    UnloadForm(*this);
    return;
  }
  if (!qup || !qup->ApplyUpdate()) {
    updaterFailed();
    return;
  }
  if (Loaded) closeMainWindow_();  // unless the updater's shutdown already closed everything
}

// Closing the game now would only restart the old version while the label promised the new one.
void FrmUpdate::updaterFailed() {
  // The desktop names files in UTF-8; the message box takes the game's own text.
  host_.messageBox("Zub!words could not start its updater, so the new version was not installed. It was saved as " +
                       cp1252::fromUtf8Lossy((folder_ / kProgramFile).string()) + ".",
                   MsgButtons::Ok, MsgIcon::Exclamation, kAppTitle);
  UnloadForm(*this);
}

void FrmUpdate::cancel_Click() { UnloadForm(*this); }

void FrmUpdate::qup_ShutdownApp() {
  Hide();
  UnloadForm(*this);
  closeMainWindow_();
}

}  // namespace zub
