/*
 * Tests the download routine and its file-name helper against a temporary folder, a fake host that
 * records message boxes, pauses and event passes, and a fake HTTP client that serves, fails or
 * blocks chosen paths. The fixture's helper sends each request to the fake client's base address,
 * so the routine accepts the URL; the refusal test builds other URLs directly. Across these tests,
 * a successful transfer replaces the target file whole, and every failed transfer, write, cap or
 * URL ends in the same single message box. A busy channel and a body refused by the caller's check
 * return false without any message.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/FileIO.h"
#include "support/FakeHost.h"
#include "support/FakeHttpClient.h"
#include "support/TempFolder.h"
#include "download/DownloadFile.h"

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
  // A URL that ends in a slash, or has no slash at all, gives an empty name, so the name is taken
  // only from what follows the last slash.
  for (const auto& [url, name] : cases) EXPECT_EQ(DownloadFileName(url), name) << url;
}

struct Download : ::testing::Test {
  test::TempFolder folder;
  test::FakeHost host;
  test::FakeHttpClient inet;

  static constexpr std::int64_t kRoomy = 1 << 20;  // a cap no body here comes near

  // Joins the path to the fake client's base address, so every URL built here points at the update
  // server.
  bool download(const std::string& path, std::int64_t maxBytes = kRoomy) {
    return DownloadFile(host, inet, inet.base + path, folder.path(), maxBytes);
  }
  // Every failure path tested here must raise exactly one box, with this text, icon, button and
  // title; a second box or a silent failure breaks the size check first.
  void expectOneFailureMessage() {
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "An error has occured in the file transfer or write.  Please try again later.");
    EXPECT_EQ(host.messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(host.messages[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(host.messages[0].title, "Zub!words");
  }
  bool onlyFiles(std::initializer_list<const char*> names) {
    std::size_t count = 0;
    // Counts every entry in the folder, folders included, so a leftover temporary file or
    // directory makes the total exceed the expected names.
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
  // Eight bytes including a NUL, a 0xff byte and CRLF, written over 5000 bytes: the result must be
  // byte-exact and truncated, not overlaid on the older tail.
  const std::string body("ab\0\xff\r\ncd", 8);
  inet.serve("/zub/langs/ger_dict.txt", body);
  ASSERT_TRUE(download("/zub/langs/ger_dict.txt"));
  EXPECT_EQ(folder.read("ger_dict.txt"), body);
  EXPECT_TRUE(onlyFiles({"ger_dict.txt"}));
}

TEST_F(Download, BusyChannelGivesFalseWithoutMessageOrTransfer) {
  folder.write("ver.txt", "old");
  inet.serve("/zub/ver.txt", "new");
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

TEST_F(Download, ABodyOverItsCapFailsAndLeavesTheFolderAsItWas) {
  // With the cap at three pieces plus 5 bytes, the body is cap + 1 bytes, so the overrun falls one
  // byte into the fourth piece rather than on a piece boundary.
  const std::int64_t cap = 3 * test::FakeHttpClient::kPieceBytes + 5;  // the cap falls inside a piece
  const std::string atCap(static_cast<std::size_t>(cap), 'a');
  inet.serve("/zub/langs/ger_dict.txt", atCap + "b");
  EXPECT_FALSE(download("/zub/langs/ger_dict.txt", cap));
  expectOneFailureMessage();
  EXPECT_TRUE(onlyFiles({}));  // nothing of the body is left

  // A second round with a good file already in place shows that an oversized body leaves the older
  // file untouched, not just an empty folder.
  folder.write("ger_dict.txt", "good old words");
  host.messages.clear();
  EXPECT_FALSE(download("/zub/langs/ger_dict.txt", cap));
  expectOneFailureMessage();
  EXPECT_EQ(folder.read("ger_dict.txt"), "good old words");
  EXPECT_TRUE(onlyFiles({"ger_dict.txt"}));

  // A body of exactly cap bytes is accepted, so the cap is inclusive.
  inet.serve("/zub/langs/ger_dict.txt", atCap);
  host.messages.clear();
  EXPECT_TRUE(download("/zub/langs/ger_dict.txt", cap));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(folder.read("ger_dict.txt"), atCap);
  EXPECT_TRUE(onlyFiles({"ger_dict.txt"}));
}

// The caller's check (the update window's program check) sees the whole body before it replaces
// anything; a body it refuses leaves an older file as it was, and the caller, not the download,
// tells the player why.
TEST_F(Download, TheCallersCheckSeesTheWholeBodyBeforeItReplacesAnything) {
  folder.write("zub!dezez.new", "good old program");
  const std::string body(2 * test::FakeHttpClient::kPieceBytes + 7, 'p');  // arrives in three pieces
  inet.serve("/zub/zub!dezez.new", body);
  std::string seen;
  // Builds a check that reads whatever file it is handed into seen and then answers takes; seen is
  // captured by reference so the test can compare it with the served body.
  const auto checkThat = [&](bool takes) {
    return [&seen, takes](const std::filesystem::path& file) {
      readWholeFile(file, seen);
      return takes;
    };
  };
  const std::string url = inet.base + "/zub/zub!dezez.new";
  EXPECT_FALSE(DownloadFile(host, inet, url, folder.path(), kRoomy, checkThat(false)));
  EXPECT_TRUE(seen == body);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(folder.read("zub!dezez.new"), "good old program");
  EXPECT_TRUE(onlyFiles({"zub!dezez.new"}));
  EXPECT_FALSE(inet.busy());

  // A sentinel value: if the check ran on a failed transfer, seen would no longer hold it.
  seen = "not looked at";
  inet.fail("/zub/zub!dezez.new");  // a failed transfer has its own message and nothing to look at
  EXPECT_FALSE(DownloadFile(host, inet, url, folder.path(), kRoomy, checkThat(true)));
  EXPECT_EQ(seen, "not looked at");
  expectOneFailureMessage();
  EXPECT_EQ(folder.read("zub!dezez.new"), "good old program");

  host.messages.clear();
  inet.serve("/zub/zub!dezez.new", body);
  EXPECT_TRUE(DownloadFile(host, inet, url, folder.path(), kRoomy, checkThat(true)));
  EXPECT_TRUE(seen == body);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(folder.read("zub!dezez.new") == body);
  EXPECT_TRUE(onlyFiles({"zub!dezez.new"}));
}

TEST_F(Download, UnwritableTargetFailsWithTheMessage) {
  // A directory sits at the target name, so the final write cannot land; the directory must
  // survive and no temporary file may remain.
  std::filesystem::create_directory(folder / "ver.txt");  // a folder where the file should go
  inet.serve("/zub/ver.txt", "2.2");
  EXPECT_FALSE(download("/zub/ver.txt"));
  expectOneFailureMessage();
  EXPECT_TRUE(std::filesystem::is_directory(folder / "ver.txt"));
  EXPECT_TRUE(onlyFiles({"ver.txt"}));  // no temporary file left behind

  host.messages.clear();
  // A destination folder that does not exist takes the same failure road.
  EXPECT_FALSE(DownloadFile(host, inet, inet.base + "/zub/ver.txt", folder / "missing-folder", kRoomy));
  expectOneFailureMessage();
}

TEST_F(Download, RefusesUrlsOffTheUpdateServerOrWithoutAFileName) {
  // Each URL differs from the base in host, port or scheme, or leaves no usable file name; each is
  // refused before any request is made.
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
    EXPECT_FALSE(DownloadFile(host, inet, url, folder.path(), kRoomy)) << url;
    expectOneFailureMessage();
  }
  // No URL in the list reached the client, and nothing was written.
  EXPECT_TRUE(inet.requests.empty());
  EXPECT_TRUE(onlyFiles({}));
}

}  // namespace
}  // namespace zub
