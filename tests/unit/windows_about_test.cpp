/*
 * Checks the About window's placement, its hover colours and its two links, using a fake host that
 * runs a scripted answer while a window is shown modally. The update window it can open shares
 * that host and a fake HTTP client. The screen comes from a lambda, so a test can change it
 * between loads.
 */
#include <gtest/gtest.h>

#include "support/FakeHost.h"
#include "support/FakeHttpClient.h"
#include "support/TempFolder.h"
#include "windows/FrmAbout.h"

namespace zub {
namespace {

class RecordingLinks : public LinkOpener {
 public:
  // Records each URL instead of opening a browser.
  void openUrl(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

struct AboutWindow : ::testing::Test {
  test::TempFolder folder;
  test::FakeHost host;
  test::FakeHttpClient inet;
  RecordingLinks links;
  ScreenTwips screen{1024 * 15, 768 * 15, 0, 0};
  FrmUpdate update{host, inet, folder.path(), 2, 1, nullptr, [] {}};
  // The lambda reads the fixture's screen at each call, so reassigning screen changes what
  // Form_Load sees.
  FrmAbout about{host, links, update, [this] { return screen; }, "https://home.test/"};
};

TEST_F(AboutWindow, SitsAThirdOfTheWayDownTheScreen) {
  about.ShowModal();
  EXPECT_EQ(about.Caption, "About Zub!words");
  EXPECT_EQ(about.Top, (11520 - 1845) / 3);  // 3225: a third of the free height above, two thirds below
  EXPECT_EQ(11520 - 1845 - about.Top, 2 * about.Top);
  EXPECT_NEAR(about.Left, (15360 - 4545) / 2.0, 0.5);
  EXPECT_EQ(about.cmdOK.Left, (4545 - 1095) / 2);

  // With the desktop's frame the outer box is what is placed and centred.
  screen = {1280 * 15, 1024 * 15, 150, 450};
  // On 19200 by 15360 twips with a 150 by 450 frame, Top is 13065 / 3 = 4355, Left is 14505 / 2 =
  // 7252, and the button sits at 1800.
  about.Form_Load();
  EXPECT_EQ(about.Top, (15360 - 1845 - 450) / 3);
  EXPECT_EQ(about.Left, (19200 - 4545 - 150) / 2);
  EXPECT_EQ(about.cmdOK.Left, (4545 + 150 - 1095) / 2);
}

TEST_F(AboutWindow, LinksTurnPurpleUnderTheMouseUntilItCrossesTheWindow) {
  about.ShowModal();
  EXPECT_EQ(about.downloads.ForeColor, kButtonText);
  about.downloads_MouseMove();
  about.update_MouseMove();
  EXPECT_EQ(about.downloads.ForeColor, 0xC000C0u);
  EXPECT_EQ(about.update.ForeColor, 0xC000C0u);
  // Moving over the form itself resets both links.
  about.Form_MouseMove();
  EXPECT_EQ(about.downloads.ForeColor, kButtonText);
  EXPECT_EQ(about.update.ForeColor, kButtonText);
}

TEST_F(AboutWindow, HomePageLinkOpensTheBrowser) {
  host.answer<FrmAbout>([](FrmAbout& a) { a.downloads_Click(); });
  about.ShowModal();
  EXPECT_EQ(links.opened, std::vector<std::string>{"https://home.test/"});
}

TEST_F(AboutWindow, CheckForUpdatesClosesItAndLeavesTheUpdateWindowOpen) {
  inet.serve("/zub/ver.txt", "2.5,none,\r\n");
  host.answer<FrmAbout>([](FrmAbout& a) { a.update_Click(); });
  about.ShowModal();
  EXPECT_FALSE(about.Loaded);
  EXPECT_TRUE(update.Visible);
  EXPECT_EQ(host.timesShown<FrmUpdate>(), 1);
  EXPECT_EQ(update.Label1.Caption, "There is an update available to version 2.5");

  // OK closes the window without showing the update window a second time.
  host.answer<FrmAbout>([](FrmAbout& a) { a.cmdOK_Click(); });
  about.ShowModal();
  EXPECT_FALSE(about.Loaded);
  EXPECT_EQ(host.timesShown<FrmUpdate>(), 1);
  EXPECT_EQ(links.opened.size(), 0u);
}

}  // namespace
}  // namespace zub
