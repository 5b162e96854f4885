#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/FileIO.h"
#include "records/HighScoreList.h"
#include "records/HighScores.h"
#include "records/SaveFile.h"
#include "records/SettingsFile.h"
#include "support/FakeHost.h"
#include "support/TempFolder.h"

namespace zub {
namespace {

namespace fs = std::filesystem;

mode_t modeOf(const fs::path& p) {
  struct stat st {};
  ::stat(p.c_str(), &st);
  return st.st_mode & 07777;
}

bool isLink(const fs::path& p) {
  std::error_code ec;
  return fs::is_symlink(fs::symlink_status(p, ec));
}

TEST(FileWrite, AReadOnlyFileIsLeftAsItIsAndTheWriteFails) {
  for (const mode_t mode : {0444, 0400, 0555}) {
    test::TempFolder folder;
    folder.write("f.zub", "protected");
    ::chmod((folder / "f.zub").c_str(), mode);
    EXPECT_FALSE(writeFileAtomically(folder / "f.zub", "new")) << std::oct << mode;
    EXPECT_EQ(folder.read("f.zub"), "protected");
    EXPECT_EQ(modeOf(folder / "f.zub"), mode);
    EXPECT_FALSE(folder.exists("f.zub.tmp"));
  }
}

TEST(FileWrite, ALinkIsWrittenThroughAndStaysALink) {
  test::TempFolder folder;
  fs::create_directory(folder / "elsewhere");
  folder.write("elsewhere/real.zub", "old");
  fs::create_symlink("elsewhere/real.zub", folder / "f.zub");  // relative, as a player makes one
  fs::create_symlink(folder / "f.zub", folder / "g.zub");       // a link to a link
  ASSERT_TRUE(writeFileAtomically(folder / "g.zub", "new"));
  EXPECT_TRUE(isLink(folder / "f.zub"));
  EXPECT_TRUE(isLink(folder / "g.zub"));
  EXPECT_EQ(folder.read("elsewhere/real.zub"), "new");
  EXPECT_FALSE(folder.exists("elsewhere/real.zub.tmp"));

  fs::create_symlink("missing.zub", folder / "dangling.zub");  // the link makes its target
  ASSERT_TRUE(writeFileAtomically(folder / "dangling.zub", "made"));
  EXPECT_TRUE(isLink(folder / "dangling.zub"));
  EXPECT_EQ(folder.read("missing.zub"), "made");
}

TEST(FileWrite, KeepsPermissionsAndTakesOverALeftoverTemporaryFile) {
  test::TempFolder folder;
  folder.write("f.zub", "old");
  ::chmod((folder / "f.zub").c_str(), 0600);
  folder.write("f.zub.tmp", "half a file from a killed write");
  ::chmod((folder / "f.zub.tmp").c_str(), 0444);
  ASSERT_TRUE(writeFileAtomically(folder / "f.zub", "new"));
  EXPECT_EQ(folder.read("f.zub"), "new");
  EXPECT_EQ(modeOf(folder / "f.zub"), 0600u);
  EXPECT_FALSE(folder.exists("f.zub.tmp"));

  // A leftover temporary name that is a link must not send the text elsewhere.
  folder.write("victim", "untouched");
  fs::create_symlink(folder / "victim", folder / "f.zub.tmp");
  ASSERT_TRUE(writeFileAtomically(folder / "f.zub", "newer"));
  EXPECT_EQ(folder.read("victim"), "untouched");
  EXPECT_EQ(folder.read("f.zub"), "newer");
  EXPECT_FALSE(isLink(folder / "f.zub"));
}

// Each file the game rewrites keeps a copy the player protected; each writer takes its own
// failure road (the save reports it, the others go on silently).
TEST(FileWrite, TheGamesFilesLeaveAProtectedCopyAlone) {
  struct Case {
    const char* file;
    std::function<void(const fs::path&)> write;
  };
  const std::vector<Case> cases = {
      {kSettingsFile, [](const fs::path& f) { SaveSettings(f, Settings{}, 1); }},
      {kSaveFile, [](const fs::path& f) { EXPECT_FALSE(WriteSaveFile(f, SavedGame{})); }},
      {"scores.zub", [](const fs::path& f) {
         test::FakeHost host;
         HighScores records{host, f, [](std::int16_t) {}};
         records.scores = MissingLinesList();
         records.SaveHighScores(3);
       }},
  };
  for (const Case& c : cases) {
    test::TempFolder folder;
    folder.write(c.file, "mine");
    ::chmod((folder / c.file).c_str(), 0444);
    c.write(folder.path());
    EXPECT_EQ(folder.read(c.file), "mine") << c.file;
    EXPECT_EQ(modeOf(folder / c.file), 0444u) << c.file;
  }
}

}  // namespace
}  // namespace zub
