/*
 * Checks DownloadFile, which fetches a URL from the fake update server into a folder, under the
 * name after the URL's last slash. Success writes the body whole and waits by pausing rather than
 * by letting events run. Each failure shown here except a busy channel brings one information
 * message. No failure shown changes an existing file or leaves other files behind.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/FakeHost.h"
#include "support/FakeHttpClient.h"
#include "support/TempFolder.h"
#include "windows/DownloadFile.h"

namespace zub {
namespace {

TEST(DownloadFileName, IsTheTextAfterTheLastSlash) {
  const std::pair<const char*, const char*> cases[] = {
      {"http://zub.test/zub/ver.txt", "ver.txt"},
      {"http://zub.test/zub/langs/ger_dict.txt", "ger_dict.txt"},
      {"http://zub.test/zub/zub!dezez.new", "zub!dezez.new"},
      {"http://zub.test/zub/langs/", ""},
      {"no slash at all", ""},
      {"", ""},
  };
  // The name is empty when the URL ends in a slash or has no slash.
  for (const auto& [url, name] : cases) EXPECT_EQ(DownloadFileName(url), name) << url;
}

struct Download : ::testing::Test {
  test::TempFolder folder;
  test::FakeHost host;
  test::FakeHttpClient inet;

  // Prefixes the fake server's base, so a test passes only the path on the server.
  bool download(const std::string& path) { return DownloadFile(host, inet, inet.base + path, folder.path()); }
  void expectOneFailureMessage() {
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "An error has occured in the file transfer or write.  Please try again later.");
    EXPECT_EQ(host.messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(host.messages[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(host.messages[0].title, "Zub!words");
  }
  // True only when the folder holds exactly the named entries: each must exist and the entry count
  // must match, so a leftover temporary file fails it.
  bool onlyFiles(std::initializer_list<const char*> names) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.path())) ++count;
    for (const char* n : names)
      if (!folder.exists(n)) return false;
    return count == names.size();
  }
};

TEST_F(Download, WritesTheBodyUnderTheLastSegmentAndWaitsWithoutTakingInput) {
  inet.serve("/zub/ver.txt", "2.2,none,\r\n");
  ASSERT_TRUE(download("/zub/ver.txt"));
  EXPECT_EQ(folder.read("ver.txt"), "2.2,none,\r\n");
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(host.pauses, inet.looksPerTransfer);  // waited by pausing ...
  EXPECT_EQ(host.eventPasses, 0);                 // ... never by letting keys and clicks run
  EXPECT_FALSE(inet.busy());
}

TEST_F(Download, ReplacesAnOlderLongerFileWhole) {
  folder.write("ger_dict.txt", std::string(5000, 'x'));
  // The explicit length keeps the embedded NUL, so the body is eight bytes, holding a NUL and a
  // 0xFF byte, and much shorter than the 5000-byte file it replaces.
  const std::string body("ab\0\xff\r\ncd", 8);
  inet.serve("/zub/langs/ger_dict.txt", body);
  ASSERT_TRUE(download("/zub/langs/ger_dict.txt"));
  EXPECT_EQ(folder.read("ger_dict.txt"), body);
  EXPECT_TRUE(onlyFiles({"ger_dict.txt"}));
}

TEST_F(Download, BusyChannelGivesFalseWithoutMessageOrTransfer) {
  folder.write("ver.txt", "old");
  inet.serve("/zub/ver.txt", "new");
  // A busy channel is the one failure that shows no message; no request is sent and the old file
  // stays.
  inet.forceBusy = true;
  EXPECT_FALSE(download("/zub/ver.txt"));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(inet.requests.empty());
  EXPECT_EQ(folder.read("ver.txt"), "old");
}

TEST_F(Download, FailedTransferKeepsTheGoodFileAndSaysSoOnce) {
  folder.write("zub!dezez.new", "good old program");
  inet.fail("/zub/zub!dezez.new");
  EXPECT_FALSE(download("/zub/zub!dezez.new"));
  expectOneFailureMessage();
  EXPECT_EQ(folder.read("zub!dezez.new"), "good old program");
  EXPECT_TRUE(onlyFiles({"zub!dezez.new"}));
  EXPECT_FALSE(inet.busy());  // the channel is free for the next try
}

TEST_F(Download, UnwritableTargetFailsWithTheMessage) {
  // A directory at the target name makes the write fail, and the directory is left standing.
  std::filesystem::create_directory(folder / "ver.txt");  // a folder where the file should go
  inet.serve("/zub/ver.txt", "2.2");
  EXPECT_FALSE(download("/zub/ver.txt"));
  expectOneFailureMessage();
  EXPECT_TRUE(std::filesystem::is_directory(folder / "ver.txt"));
  EXPECT_TRUE(onlyFiles({"ver.txt"}));  // no temporary file left behind

  host.messages.clear();
  // A target folder that does not exist fails with the same message.
  EXPECT_FALSE(DownloadFile(host, inet, inet.base + "/zub/ver.txt", folder / "missing-folder"));
  expectOneFailureMessage();
}

TEST_F(Download, RefusesUrlsOffTheUpdateServerOrWithoutAFileName) {
  // Each refused URL shows the failure message but never reaches the server: another host, the
  // base as a prefix of another host, another port or scheme, no file name, a dot-dot segment, no
  // path at all.
  const char* urls[] = {
      "http://elsewhere.test/zub/ver.txt",
      "http://zub.test.elsewhere.test/zub/ver.txt",  // the base as a mere prefix of another host
      "http://zub.test:8080/zub/ver.txt",
      "https://zub.test/zub/ver.txt",
      "http://zub.test/zub/langs/",
      "http://zub.test/zub/..",
      "http://zub.test",
  };
  for (const char* url : urls) {
    host.messages.clear();
    EXPECT_FALSE(DownloadFile(host, inet, url, folder.path())) << url;
    expectOneFailureMessage();
  }
  EXPECT_TRUE(inet.requests.empty());
  // Refused URLs create nothing in the folder.
  EXPECT_TRUE(onlyFiles({}));
}

}  // namespace
}  // namespace zub
