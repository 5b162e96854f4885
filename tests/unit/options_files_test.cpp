/*
 * Checks how the settings window treats dictionary files in the program folder. It marks installed
 * languages in bold, offers to download missing ones, reloads a dictionary behind a busy flag,
 * opens the English dictionary and the word file, and deletes the word file. The fixture records
 * each download request. A test's download hook decides whether the request succeeds, and one test
 * sends it through the real DownloadFile over a fake HTTP client. A language counts as installed
 * when a plain file with its name is in the folder. A successful download both marks the language
 * bold and makes it the pick.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "options_fixture.h"
#include "support/FakeHttpClient.h"
#include "download/DownloadFile.h"

using namespace zub;

// An empty ger_dict.txt still counts as installed. A folder with a dictionary's name and a file
// with an extra extension do not.
TEST(OptionsFiles, InstalledLanguagesAreBold) {
  test::OptionsFixture f;
  f.folder.write("ger_dict.txt", "");
  f.folder.write("swa_dict.txt", "neno\r\n");
  std::filesystem::create_directory(f.folder / "lat_dict.txt");  // a folder is no dictionary
  f.folder.write("fre_dict.txt.bak", "");
  auto form = f.open();
  std::vector<int> bold;
  for (std::size_t i = 0; i < form->langs.size(); ++i)
    if (form->langs[i].FontBold) bold.push_back(static_cast<int>(i));
  // Bold marks English (0), German (1) and Swahili (9). The current language is installed, so
  // opening asks nothing.
  EXPECT_EQ(bold, (std::vector<int>{0, 1, 9}));
  EXPECT_TRUE(f.host.messages.empty());
}

// The radio button moves to 4 but LangPick stays 0. OK then keeps language 0 and asks for no
// reload.
TEST(OptionsFiles, ANewLanguageNotInstalledAnsweredNoStaysAPickOnScreenOnly) {
  test::OptionsFixture f;
  auto form = f.open();
  f.host.answers = {MsgResult::No};
  form->langs.Click(4);
  ASSERT_EQ(f.host.messages.size(), 1u);
  const auto& m = f.host.messages[0];
  EXPECT_EQ(m.text, "You do not have this language installed. Do you want to install it now?");
  EXPECT_EQ(m.title, "Download Language?");
  EXPECT_EQ(m.buttons, MsgButtons::YesNo);
  EXPECT_TRUE(f.downloads.empty());
  EXPECT_EQ(form->langs.selected(), 4);
  EXPECT_EQ(form->LangPick, 0);
  form->cmdOK_Click();
  EXPECT_EQ(f.host.messages.size(), 1u);  // accepted, no reload asked for
  EXPECT_EQ(f.settings.LangIndex, 0);
  EXPECT_FALSE(form->Loaded);
}

// The hook fails for German and writes a French file for any other address.
TEST(OptionsFiles, ADownloadedLanguageTurnsBoldAndBecomesThePick) {
  test::OptionsFixture f;
  f.download = [&](const std::string& url, const std::filesystem::path& into, std::int64_t) {
    if (url.ends_with("/ger_dict.txt")) return false;  // the server lacks German
    std::ofstream(into / "fre_dict.txt") << "chat\r\n";
    return true;
  };
  auto form = f.open();
  form->langs.Click(1);  // not installed, answered Yes, download fails
  ASSERT_EQ(f.downloads.size(), 1u);
  // A download address is the server, then "/zub/langs/", then the dictionary file name.
  EXPECT_EQ(f.downloads[0].url, "http://zub.example/zub/langs/ger_dict.txt");
  EXPECT_FALSE(form->langs[1].FontBold);
  EXPECT_EQ(form->LangPick, 0);
  // DictReloaded is set by hand to show that a download leaves it set.
  form->DictReloaded = true;
  f.host.messages.clear();
  form->langs.Click(4);
  ASSERT_EQ(f.downloads.size(), 2u);
  EXPECT_EQ(f.downloads[1].url, "http://zub.example/zub/langs/fre_dict.txt");
  EXPECT_EQ(f.downloads[1].folder, f.folder.path());
  ASSERT_EQ(f.host.messages.size(), 2u);
  EXPECT_EQ(f.host.messages[0].text, "You do not have this language installed. Do you want to install it now?");
  EXPECT_EQ(f.host.messages[1].text, "File downloaded successfully.");
  EXPECT_EQ(f.host.messages[1].buttons, MsgButtons::Ok);
  EXPECT_EQ(f.host.messages[1].title, "Zub!words");
  EXPECT_TRUE(form->langs[4].FontBold);
  EXPECT_EQ(form->LangPick, 4);
  EXPECT_TRUE(form->DictReloaded);  // a download is no reload, and does not undo one
  EXPECT_TRUE(f.folder.exists("fre_dict.txt"));
  // Now installed: a click picks it without a question.
  form->langs.Click(4);
  EXPECT_EQ(f.host.messages.size(), 2u);
  EXPECT_FALSE(form->DictReloaded);
}

// A dictionary may weigh 32 MiB: one byte more is a failed download that leaves nothing behind
// and the language as it was; a dictionary of just that size is installed.
TEST(OptionsFiles, ADictionaryOverItsCapIsAFailedDownload) {
  test::OptionsFixture f;
  test::FakeHttpClient inet;
  inet.base = "http://zub.example";
  // The form passes its size cap through to the real downloader.
  f.download = [&](const std::string& url, const std::filesystem::path& into, std::int64_t maxBytes) {
    return DownloadFile(f.host, inet, url, into, maxBytes);
  };
  // 32 << 20 is 33,554,432 bytes, which is exactly 32 MiB. The first body is one byte longer than
  // that.
  const std::string atCap(std::size_t{32} << 20, 'a');
  inet.serve("/zub/langs/ger_dict.txt", atCap + "a");
  auto form = f.open();
  form->langs.Click(1);
  ASSERT_EQ(f.host.messages.size(), 2u);  // the question and the download's own message
  EXPECT_EQ(f.host.messages[1].text, "An error has occured in the file transfer or write.  Please try again later.");
  EXPECT_FALSE(form->langs[1].FontBold);
  EXPECT_EQ(form->LangPick, 0);
  std::vector<std::filesystem::path> files;
  // Only the fixture's English dictionary is left in the folder, so no partial German file was
  // kept.
  for (const auto& e : std::filesystem::directory_iterator(f.folder.path())) files.push_back(e.path().filename());
  EXPECT_EQ(files, std::vector<std::filesystem::path>{"eng_dict.txt"});  // nothing of the body is left

  inet.serve("/zub/langs/ger_dict.txt", atCap);
  form->langs.Click(1);
  ASSERT_EQ(f.host.messages.size(), 4u);
  EXPECT_EQ(f.host.messages[3].text, "File downloaded successfully.");
  EXPECT_TRUE(form->langs[1].FontBold);
  EXPECT_EQ(form->LangPick, 1);
  // Comparing with == inside EXPECT_TRUE keeps gtest from printing two 32 MiB strings if the test
  // fails.
  EXPECT_TRUE(f.folder.read("ger_dict.txt") == atCap);
}

// Language 6 is not installed. The fixture answers the question with Yes by default, and the
// download fails.
TEST(OptionsFiles, AFailedDownloadLeavesTheLanguageAsItWas) {
  test::OptionsFixture f;
  f.download = [](const std::string&, const std::filesystem::path&, std::int64_t) { return false; };
  auto form = f.open();
  form->langs.Click(6);
  EXPECT_EQ(f.downloads.size(), 1u);
  EXPECT_EQ(f.host.messages.size(), 1u);  // the question; the downloader reports its own failure
  EXPECT_FALSE(form->langs[6].FontBold);
  EXPECT_EQ(form->LangPick, 0);
}

// A server address that ends in "/" still gives a single slash before "zub/langs". Index 8 is Old
// English, which downloads oe_dict.txt.
TEST(OptionsFiles, TheServerAddressMayEndInASlashAndNoDownloaderMeansNoDownload) {
  test::OptionsFixture f;
  auto ctx = f.context();
  ctx.updateServer = "http://127.0.0.1:8080/";
  FrmOptions form(ctx);
  form.SetFromSettings();
  form.langs.Click(8);
  ASSERT_EQ(f.downloads.size(), 1u);
  EXPECT_EQ(f.downloads[0].url, "http://127.0.0.1:8080/zub/langs/oe_dict.txt");

  // With no downloader bound, the click makes no request, so the log stays at one, and LangPick
  // stays at 0.
  ctx.callbacks.DownloadFile = nullptr;
  FrmOptions unbound(ctx);
  unbound.SetFromSettings();
  unbound.langs.Click(8);
  EXPECT_EQ(f.downloads.size(), 1u);
  EXPECT_EQ(unbound.LangPick, 0);
}

// The stored language, Spanish (3), is missing, so the question comes as the window opens. With
// the answer No, OK keeps language 3 without a reload message.
TEST(OptionsFiles, AMissingCurrentDictionaryIsOfferedAtOnceAndNoKeepsTheLanguage) {
  test::OptionsFixture f;
  f.settings.LangIndex = 3;  // Spanish, not installed
  f.host.answers = {MsgResult::No};
  auto form = f.open();
  ASSERT_EQ(f.host.messages.size(), 1u);
  EXPECT_EQ(f.host.messages[0].title, "Download Language?");
  EXPECT_EQ(form->langs.selected(), 3);
  form->cmdOK_Click();
  EXPECT_EQ(f.host.messages.size(), 1u);
  EXPECT_EQ(f.settings.LangIndex, 3);
  EXPECT_FALSE(form->Loaded);
}

// The reload hook looks at the window while LoadDezez runs, and it sends Reload and OK into it
// again.
TEST(OptionsFiles, ReloadLoadsThePickedLanguageUnderTheHourglass) {
  test::OptionsFixture f;
  f.folder.write("fin_dict.txt", "kissa\r\n");
  auto form = f.open();
  form->langs.Click(5);
  int pointer = -1;
  bool busy = false;
  f.reload = [&] {
    pointer = form->MousePointer;
    busy = form->Busy;
    // Events let through while loading: Reload and OK are ignored.
    form->cmdReloadDict_Click();
    form->cmdOK_Click();
    return true;
  };
  const int passes = f.host.eventPasses;
  form->cmdReloadDict_Click();
  // The nested Reload started no second load, and the nested OK did not close the window.
  EXPECT_EQ(f.calls, (std::vector<std::string>{"LoadDezez(LangIndex=5)"}));
  EXPECT_EQ(pointer, FrmOptions::kHourglass);
  EXPECT_TRUE(busy);
  EXPECT_TRUE(form->Visible);
  EXPECT_FALSE(form->Busy);
  EXPECT_EQ(form->MousePointer, 0);
  EXPECT_TRUE(form->DictReloaded);
  // Each reload makes exactly one event pass through the host.
  EXPECT_EQ(f.host.eventPasses, passes + 1);
}

// A reload that returns false unloads the window. It makes no event pass and still clears Busy.
TEST(OptionsFiles, AReloadThatEndsTheProgramClosesTheWindow) {
  test::OptionsFixture f;
  f.reload = [] { return false; };
  auto form = f.open();
  const int passes = f.host.eventPasses;
  form->cmdReloadDict_Click();
  EXPECT_FALSE(form->Loaded);
  EXPECT_EQ(f.host.eventPasses, passes);
  EXPECT_FALSE(form->Busy);
}

// Edit opens eng_dict.txt even when German is the current language. Once that file is gone, Edit
// opens nothing and says nothing.
TEST(OptionsFiles, EditOpensTheEnglishDictionaryWhateverTheLanguage) {
  test::OptionsFixture f;
  f.folder.write("ger_dict.txt", "katze\r\n");
  f.settings.LangIndex = 1;
  auto form = f.open();
  form->cmdEditDict_Click();
  EXPECT_EQ(f.shell.opened, (std::vector<std::filesystem::path>{f.folder / "eng_dict.txt"}));
  std::filesystem::remove(f.folder / "eng_dict.txt");
  form->cmdEditDict_Click();
  EXPECT_EQ(f.shell.opened.size(), 1u);
  EXPECT_TRUE(f.host.messages.empty());
}

// View opens the word file whether or not it exists and makes one event pass. Clear deletes only
// that file, shows no message and calls nothing back.
TEST(OptionsFiles, ViewOpensTheWordFileAndClearDeletesItQuietly) {
  test::OptionsFixture f;
  auto form = f.open();
  const int passes = f.host.eventPasses;
  form->cmdViewDezez_Click();  // no file yet: opened anyway, the failure says nothing
  EXPECT_EQ(f.shell.opened, (std::vector<std::filesystem::path>{f.folder / "wordsfound.txt"}));
  EXPECT_EQ(f.host.eventPasses, passes + 1);
  form->cmdClearDezez_Click();  // nothing to delete
  f.folder.write("wordsfound.txt", "zub\r\n");
  form->cmdClearDezez_Click();
  EXPECT_FALSE(f.folder.exists("wordsfound.txt"));
  EXPECT_TRUE(f.folder.exists("eng_dict.txt"));
  EXPECT_TRUE(f.host.messages.empty());
  EXPECT_TRUE(form->Visible);
  EXPECT_TRUE(f.calls.empty());
}
