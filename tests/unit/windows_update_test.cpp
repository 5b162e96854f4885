/*
 * Walks the update window through its states: fetching and reading the version file, offering a
 * newer program, downloading and checking it, and handing it to the updater that closes the game.
 * A fake HTTP client serves or fails each path, and a fake host records messages and gives
 * scripted answers. The fixture's factory builds fake updaters and counts them, and counters
 * record each install and each close of the main game. Button states are compared as one snapshot,
 * so each test names the state it expects, and IsNewerVersion is tested alone at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "support/FakeHost.h"
#include "support/FakeHttpClient.h"
#include "support/FakeUpdater.h"
#include "support/TempFolder.h"
#include "support/TestPrograms.h"
#include "windows/FrmUpdate.h"

namespace zub {
namespace {

// Snapshot of the three buttons and the progress bar, compared as a whole through the defaulted
// equality.
struct Buttons {
  bool okEnabled, okVisible, getnewEnabled, cancelEnabled;
  int progress;
  bool operator==(const Buttons&) const = default;
};
// Lets gtest print a snapshot when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Buttons& b) {
  return os << "{ok " << b.okEnabled << "/" << b.okVisible << ", getnew " << b.getnewEnabled << ", cancel "
            << b.cancelEnabled << ", " << b.progress << "}";
}

// The states of the buttons and the progress bar the window goes through.
constexpr Buttons kNotFetched{true, true, false, true, 100};
// kNotFetched, kNotice and kNoUpdate hold the same values; progress 20 with an enabled get-new
// button marks an offer, and a disabled cancel marks a finished download.
constexpr Buttons kNotice{true, true, false, true, 100};
constexpr Buttons kUpdateAvailable{true, true, true, true, 20};
constexpr Buttons kNoUpdate{true, true, false, true, 100};
constexpr Buttons kDownloaded{true, true, false, false, 100};
constexpr Buttons kDownloadFailed{false, false, true, true, 100};

struct UpdateWindow : ::testing::Test {
  test::TempFolder folder;
  test::FakeHost host;
  test::FakeHttpClient inet;
  int applied = 0, mainClosed = 0, updatersMade = 0;
  bool updaterInstalled = true, updaterStarts = true, updaterShutsDown = false;
  // Version 2, 1 gives AppVersion 2.1; the factory returns nullptr when no updater is installed,
  // otherwise a new FakeUpdater built from the fixture's counter and flags, counting each one
  // made, and the last argument counts closes of the game.
  FrmUpdate form{host, inet, folder.path(), 2, 1,
                 [this]() -> std::unique_ptr<ZubUpdate> {
                   if (!updaterInstalled) return nullptr;
                   ++updatersMade;
                   return std::make_unique<test::FakeUpdater>(applied, updaterStarts, updaterShutsDown);
                 },
                 [this] { ++mainClosed; }};

  Buttons buttons() const {
    return {form.cmdOK.Enabled, form.cmdOK.Visible, form.getnew.Enabled, form.cancel.Enabled, form.ProgressBar1.Value};
  }
  // Serves 2.2, above the window's 2.1, and opens the window, so a test starts from an offer.
  void offerUpdate() {
    inet.serve("/zub/ver.txt", "2.2,none,none\r\n");
    form.Show();
    ASSERT_EQ(buttons(), kUpdateAvailable);
  }
};

TEST(UpdateCheck, OnlyAHigherVersionNumberIsOffered) {
  // Only digits, a dot and digits count; minors compare as numbers, so 2.01 equals 2.1 while 2.10
  // is above it, and any other form is not newer.
  const std::pair<const char*, bool> cases[] = {
      {"2.2", true},   {"2.10", true},   {"10.0", true},  {"2.1", false},           {"2.01", false},
      {"1.9", false},  {"", false},      {"3", false},    {"2.1a", false},         {"2.1.1", false},
      {"<html>", false}, {"3.", false},  {".3", false},   {"+3.0", false},
  };
  for (const auto& [version, newer] : cases) {
    test::FakeHost host;
    test::FakeHttpClient inet;
    test::TempFolder folder;
    inet.serve("/zub/ver.txt", std::string(version) + ",none,\r\n");
    FrmUpdate form(host, inet, folder.path(), 2, 1, nullptr, [] {});
    // Load runs the check without showing the window.
    form.Load();
    EXPECT_EQ(form.AppVersion, "2.1");
    EXPECT_EQ(form.Label1.Caption,
              newer ? "There is an update available to version " + std::string(version) : "There is no update available.")
        << version;
    EXPECT_EQ(form.getnew.Enabled, newer) << version;
    EXPECT_EQ(form.ProgressBar1.Value, newer ? 20 : 100) << version;
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(form.NewVersionReady);
  }
}

TEST_F(UpdateWindow, ChecksTheServerFileAndShowsTheStateOfEachRoad) {
  inet.serve("/zub/ver.txt", "2.2,none,none\r\n");
  std::string shownDuringCheck;
  // The queued callback runs during an event pass in the check and captures the caption shown at
  // that moment.
  host.queued.push_back([&] { shownDuringCheck = form.Label1.Caption; });
  form.Show();
  EXPECT_EQ(shownDuringCheck, "Checking for an updated version.");
  ASSERT_EQ(inet.requests, std::vector<std::string>{"http://zub.test/zub/ver.txt"});
  // The fetched version file is kept in the folder under its own name.
  EXPECT_EQ(folder.read("ver.txt"), "2.2,none,none\r\n");
  EXPECT_EQ(buttons(), kUpdateAvailable);
  EXPECT_TRUE(form.Visible);
  EXPECT_EQ(form.Caption, "Update Zub!words");
  EXPECT_EQ(host.timesShown<FrmUpdate>(), 1);
}

TEST_F(UpdateWindow, MissingVersionFileLeavesOnlyOkAndCancel) {
  form.Show();
  EXPECT_EQ(form.Label1.Caption, "Unable to download version file from server.");
  EXPECT_EQ(buttons(), kNotFetched);
  ASSERT_EQ(host.messages.size(), 1u);  // the download's own message
  EXPECT_EQ(host.messages[0].text, "An error has occured in the file transfer or write.  Please try again later.");
}

TEST_F(UpdateWindow, NoticeShowsItsMessageAndOffersNoDownload) {
  // The keyword message shows the third field, whose quotes keep its comma, and no download is
  // offered even for version 99.0.
  inet.serve("/zub/ver.txt", "99.0,message,\"Server moves, back soon\"\r\n");
  form.Show();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Server moves, back soon");
  EXPECT_EQ(host.messages[0].title, "Zub!words");
  EXPECT_EQ(host.messages[0].buttons, MsgButtons::Ok);
  EXPECT_EQ(form.Label1.Caption, "Version file downloaded.");
  EXPECT_EQ(buttons(), kNotice);
}

TEST_F(UpdateWindow, NoticeKeywordIsCaseSensitiveAndShortFilesRead) {
  // Message with a capital is no keyword, so 2.2 is offered and no message appears.
  inet.serve("/zub/ver.txt", "2.2,Message,hello\r\n");
  form.Show();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(buttons(), kUpdateAvailable);

  // Cancel unloads the window, so the next Show checks again.
  form.cancel_Click();
  inet.serve("/zub/ver.txt", "2.0");  // a file with one item
  form.Show();
  EXPECT_EQ(form.Label1.Caption, "There is no update available.");
  EXPECT_EQ(buttons(), kNoUpdate);
}

TEST_F(UpdateWindow, NoticeTextReachesTheMessageBoxAsTheFileHoldsIt) {
  inet.serve("/zub/ver.txt", "1.0,message,caf\xe9\r\n");  // Windows-1252, like every game text
  form.Show();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "caf\xe9");
}

// The version file may weigh 64 KiB: a notice that fills it is shown whole; one byte more is a
// failed download, and nothing of it is kept.
TEST_F(UpdateWindow, AVersionFileOverItsCapIsAFailedDownload) {
  const std::string head = "1.0,message,";
  // head plus notice is exactly 65536 bytes; the extra x makes one byte too many.
  const std::string notice(64 * 1024 - head.size(), 'x');
  inet.serve("/zub/ver.txt", head + notice + "x");
  form.Show();
  EXPECT_EQ(form.Label1.Caption, "Unable to download version file from server.");
  EXPECT_EQ(buttons(), kNotFetched);
  ASSERT_EQ(host.messages.size(), 1u);  // the download's own message
  EXPECT_EQ(host.messages[0].text, "An error has occured in the file transfer or write.  Please try again later.");
  EXPECT_FALSE(folder.exists("ver.txt"));

  form.cancel_Click();
  host.messages.clear();
  inet.serve("/zub/ver.txt", head + notice);
  form.Show();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, notice);
  EXPECT_EQ(buttons(), kNotice);
}

TEST_F(UpdateWindow, DownloadingTheNewProgramAndHandingItOver) {
  offerUpdate();
  inet.serve("/zub/zub!dezez.new", test::programForThisMachine("NEW PROGRAM"));
  std::vector<Buttons> seen;
  // changed is called at each state change, recording every snapshot taken during the download.
  form.changed = [&] { seen.push_back(buttons()); };
  form.getnew_Click();
  ASSERT_GE(seen.size(), 2u);
  form.changed = nullptr;
  EXPECT_EQ(seen.front(), (Buttons{false, false, true, false, 20}));  // while it downloads
  EXPECT_EQ(buttons(), kDownloaded);
  EXPECT_TRUE(form.NewVersionReady);
  EXPECT_EQ(form.Label1.Caption, "Download complete. Click OK to restart with the new version of Zub!words.");
  EXPECT_EQ(folder.read("zub!dezez.new"), test::programForThisMachine("NEW PROGRAM"));

  // OK with a ready program installs it once and closes the game once.
  form.cmdOK_Click();
  EXPECT_EQ(applied, 1);
  EXPECT_EQ(mainClosed, 1);
}

TEST_F(UpdateWindow, FailedDownloadHidesOkUntilARetrySucceeds) {
  offerUpdate();
  inet.fail("/zub/zub!dezez.new");
  // The failed program download brings its one message and leaves no file.
  form.getnew_Click();
  EXPECT_EQ(form.Label1.Caption, "Zub! Unable to download latest version.");
  EXPECT_EQ(buttons(), kDownloadFailed);
  EXPECT_FALSE(form.NewVersionReady);
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_FALSE(folder.exists("zub!dezez.new"));

  inet.serve("/zub/zub!dezez.new", test::programForThisMachine("NEW"));
  // A retry straight from the failed state works without a new check.
  form.getnew_Click();
  EXPECT_EQ(buttons(), kDownloaded);
  EXPECT_TRUE(form.NewVersionReady);
}

TEST_F(UpdateWindow, ADownloadThatIsNoProgramIsDroppedAndMayBeTriedAgain) {
  std::vector<test::LookAlike> notPrograms;
  for (const test::LookAlike& lookAlike : test::programLookAlikes())
    if (!lookAlike.link) notPrograms.push_back(lookAlike);  // the server sends bytes, not links
  notPrograms.push_back({"an error page", "<html>Not here any more</html>"});
  notPrograms.push_back({"another machine's program", test::programWithHeaderByte(18, 0xb7)});
  // Each non-program brings an exclamation message and leaves nothing at the program's name, not
  // even a link, which symlink_status would still report; cancel then closes the window before the
  // next round.
  for (const test::LookAlike& notProgram : notPrograms) {
    SCOPED_TRACE(notProgram.what);
    offerUpdate();
    inet.serve("/zub/zub!dezez.new", notProgram.bytes);
    form.getnew_Click();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Zub! The downloaded file is not a program for this computer, so it was not installed.");
    EXPECT_EQ(host.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(form.Label1.Caption, "Zub! Unable to download latest version.");
    EXPECT_EQ(buttons(), kDownloadFailed);
    EXPECT_FALSE(form.NewVersionReady);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder / "zub!dezez.new")));
    form.cancel_Click();
    host.messages.clear();
  }

  // A real program after all the rejected ones installs with no message.
  offerUpdate();
  inet.serve("/zub/zub!dezez.new", test::programForThisMachine("NEW"));
  form.getnew_Click();
  EXPECT_EQ(buttons(), kDownloaded);
  EXPECT_TRUE(host.messages.empty());
}

// A link standing where the new program goes is replaced by the downloaded program; the file it
// pointed to, outside the folder, is never written.
TEST_F(UpdateWindow, ALinkAtTheProgramsNameIsReplacedNotWrittenThrough) {
  const test::TempFolder elsewhere;
  elsewhere.write("theirs", "THEIRS");
  // The link points outside the folder, at a file the test owns.
  std::filesystem::create_symlink(elsewhere / "theirs", folder / "zub!dezez.new");
  offerUpdate();
  inet.serve("/zub/zub!dezez.new", test::programForThisMachine("NEW"));
  form.getnew_Click();
  EXPECT_EQ(buttons(), kDownloaded);
  EXPECT_TRUE(host.messages.empty());
  // The link itself is gone, and a regular file there holds the download.
  EXPECT_FALSE(std::filesystem::is_symlink(folder / "zub!dezez.new"));
  EXPECT_EQ(folder.read("zub!dezez.new"), test::programForThisMachine("NEW"));
  EXPECT_EQ(elsewhere.read("theirs"), "THEIRS");
}

TEST_F(UpdateWindow, OkWithoutADownloadOnlyClosesTheWindow) {
  offerUpdate();
  form.cmdOK_Click();
  EXPECT_FALSE(form.Loaded);
  EXPECT_FALSE(form.Visible);
  EXPECT_EQ(applied, 0);
  EXPECT_EQ(mainClosed, 0);
}

TEST_F(UpdateWindow, UpdaterThatCannotStartKeepsTheGameRunning) {
  // Both a missing updater and one that cannot start leave the game running, close the window, and
  // name the place where the program was saved.
  for (const bool installed : {false, true}) {
    updaterInstalled = installed;
    updaterStarts = false;
    offerUpdate();
    inet.serve("/zub/zub!dezez.new", test::programForThisMachine("NEW"));
    form.getnew_Click();
    // Clearing here leaves only the messages that OK brings.
    host.messages.clear();
    form.cmdOK_Click();
    EXPECT_EQ(mainClosed, 0);
    ASSERT_EQ(host.messages.size(), 2u);  // the plain-http question, then the failure
    EXPECT_EQ(host.messages[1].text, "Zub!words could not start its updater, so the new version was not installed. "
                                     "It was saved as " + (folder.path() / "zub!dezez.new").string() + ".");
    EXPECT_FALSE(form.Loaded);
  }
}

// The desktop names folders in UTF-8; the message shows the place in the game's own text.
TEST_F(UpdateWindow, TheSavedProgramsPlaceIsShownInWindows1252) {
  // The folder name holds é as the UTF-8 bytes C3 A9; the message must show the single byte E9
  // instead.
  const std::filesystem::path home = folder.path() / "Sp\xC3\xA9le";
  std::filesystem::create_directory(home);
  // A window of its own uses this folder and an updater that never starts, so OK ends in the
  // failure message.
  FrmUpdate window{host, inet, home, 2, 1,
                   [this]() -> std::unique_ptr<ZubUpdate> { return std::make_unique<test::FakeUpdater>(applied, false, false); },
                   [] {}};
  inet.serve("/zub/ver.txt", "2.2,none,none\r\n");
  window.Show();
  inet.serve("/zub/zub!dezez.new", test::programForThisMachine("NEW"));
  window.getnew_Click();
  host.messages.clear();
  window.cmdOK_Click();
  ASSERT_EQ(host.messages.size(), 2u);  // the plain-http question, then the failure
  EXPECT_EQ(host.messages[1].text, "Zub!words could not start its updater, so the new version was not installed. "
                                   "It was saved as " + folder.path().string() + "/Sp\xE9le/zub!dezez.new.");
}

TEST_F(UpdateWindow, AProgramFetchedOverPlainHttpIsInstalledOnlyWhenThePlayerAgrees) {
  offerUpdate();
  inet.serve("/zub/zub!dezez.new", test::programForThisMachine("NEW"));
  form.getnew_Click();
  host.messages.clear();
  // The scripted No declines the install.
  host.answers = {MsgResult::No};
  form.cmdOK_Click();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "The new version was downloaded without encryption (http). Install it anyway?");
  EXPECT_EQ(applied, 0);
  EXPECT_EQ(mainClosed, 0);
  EXPECT_FALSE(form.Loaded);
  EXPECT_FALSE(folder.exists("zub!dezez.new"));  // declined: not left lying in the folder

  // With the fake server on https, the question is skipped and the program installs at once.
  inet.base = "https://zub.test";
  offerUpdate();
  inet.serve("/zub/zub!dezez.new", test::programForThisMachine("NEW"));
  form.getnew_Click();
  host.messages.clear();
  form.cmdOK_Click();
  EXPECT_TRUE(host.messages.empty());  // https: no question
  EXPECT_EQ(applied, 1);
}

TEST_F(UpdateWindow, UpdaterShutdownClosesTheWindowAndTheGameOnce) {
  offerUpdate();
  // qup holds the updater made for the shown window; its shutdown event closes the window and the
  // game.
  form.qup->ShutdownApp();
  EXPECT_FALSE(form.Loaded);
  EXPECT_EQ(mainClosed, 1);

  updaterShutsDown = true;  // the event arrives while the update is handed over
  offerUpdate();
  inet.serve("/zub/zub!dezez.new", test::programForThisMachine("NEW"));
  form.getnew_Click();
  form.cmdOK_Click();
  EXPECT_EQ(applied, 1);
  // The shutdown during the install closes the game once more, not twice.
  EXPECT_EQ(mainClosed, 2);
}

TEST_F(UpdateWindow, ShowingALoadedWindowRunsNoNewCheck) {
  inet.serve("/zub/ver.txt", "2.0,none,\r\n");
  form.Load();  // loaded hidden, as a dictionary download does
  EXPECT_FALSE(form.Visible);
  EXPECT_EQ(inet.requests.size(), 1u);
  form.Show();
  EXPECT_EQ(inet.requests.size(), 1u);
  EXPECT_TRUE(form.Visible);
  // Show on a loaded window keeps the updater from Load, so only one has been made.
  EXPECT_EQ(updatersMade, 1);

  form.cancel_Click();
  EXPECT_FALSE(form.Loaded);
  form.Show();  // closed and opened again: a new check and a new updater
  EXPECT_EQ(inet.requests.size(), 2u);
  EXPECT_EQ(updatersMade, 2);
}

}  // namespace
}  // namespace zub

namespace zub {
namespace {

TEST(IsNewerVersion, ComparesMajorThenMinorAsNumbersAndNothingElseIsNewer) {
  struct Case {
    const char* offered;
    const char* mine;
    bool newer;
  };
  // Major and minor compare as whole numbers of any length, so leading zeros and 23-digit majors
  // need no integer type; 2.9 is below 2.10, and anything but two dot-separated digit runs is not
  // newer.
  const Case cases[] = {{"2.10", "2.1", true}, {"10.0", "2.1", true}, {"2.9", "2.10", false}, {"2.1", "2.1", false},
                        {"2.2", "2.1", true},  {"1.9", "2.1", false}, {"beta", "2.1", false}, {"", "2.1", false},
                        {"2.1.1", "2.1", false}, {"3.0 beta", "2.1", false},
                        {"2.000000000000000000000000002", "2.1", true},  // longer than any integer
                        {"99999999999999999999999.0", "2.1", true}, {"2.1", "99999999999999999999999.0", false}};
  for (const Case& c : cases) EXPECT_EQ(IsNewerVersion(c.offered, c.mine), c.newer) << c.offered;
}

}  // namespace
}  // namespace zub
