#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <new>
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

// A check of the new file (a download's) looks at the whole new text before the old file goes;
// a refused file is removed with its temporary name and the old one stays.
TEST(FileWrite, TheCheckSeesTheWholeNewFileBeforeItReplacesTheOld) {
  test::TempFolder folder;
  folder.write("f.zub", "old");
  const auto fill = [](FileSink& file) { return file.append("new ") && file.append("text"); };
  for (const bool take : {false, true}) {
    std::string seen, oldWhileLooking;
    const bool written = writeFileAtomically(folder / "f.zub", fill, [&](const fs::path& file) {
      EXPECT_EQ(readWholeFile(file, seen), ReadStatus::Ok);
      oldWhileLooking = folder.read("f.zub");
      return take;
    });
    EXPECT_EQ(written, take);
    EXPECT_EQ(seen, "new text") << take;
    EXPECT_EQ(oldWhileLooking, "old") << take;
    EXPECT_EQ(folder.read("f.zub"), take ? "new text" : "old");
    EXPECT_FALSE(folder.exists("f.zub.tmp")) << take;
  }

  bool looked = false;  // a fill that failed leaves nothing to look at
  EXPECT_FALSE(writeFileAtomically(folder / "f.zub", [](FileSink&) { return false; },
                                   [&](const fs::path&) { return looked = true; }));
  EXPECT_FALSE(looked);
  EXPECT_EQ(folder.read("f.zub"), "new text");
}

std::size_t openDescriptors() {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator{}));
}

// A fill can throw (a download that runs out of memory): the throw goes on to the caller, the
// temporary file is closed and gone, and the old file stays.
TEST(FileWrite, AFillThatThrowsLeavesNoFileOpenAndTheOldOneAsItWas) {
  test::TempFolder folder;
  folder.write("f.zub", "old");
  const std::size_t before = openDescriptors();
  for (const AtLink atLink : {AtLink::WriteThrough, AtLink::Replace}) {
    const auto fill = [](FileSink& file) -> bool {
      file.append("half");
      throw std::bad_alloc();
    };
    EXPECT_THROW(writeFileAtomically(folder / "f.zub", fill, {}, atLink), std::bad_alloc);
    EXPECT_EQ(openDescriptors(), before);
    EXPECT_FALSE(folder.exists("f.zub.tmp"));
    EXPECT_EQ(folder.read("f.zub"), "old");
  }
}

// The writers of the files the game rewrites; each returns false when it told the player of a
// failed write (only the save does; the others go on silently).
struct GameWriter {
  const char* file;
  std::function<bool(const fs::path&)> write;
};

std::vector<GameWriter> gameWriters() {
  return {
      {kSettingsFile, [](const fs::path& f) { SaveSettings(f, Settings{}, 1); return true; }},
      {kSaveFile, [](const fs::path& f) { return WriteSaveFile(f, SavedGame{}); }},
      {"scores.zub", [](const fs::path& f) {
         test::FakeHost host;
         HighScores records{host, f, [](std::int16_t) {}};
         records.scores = MissingLinesList();
         records.SaveHighScores(3);
         return true;
       }},
  };
}

// Each file the game rewrites keeps a copy the player protected; each writer takes its own
// failure road (the save reports it, the others go on silently).
TEST(FileWrite, TheGamesFilesLeaveAProtectedCopyAlone) {
  for (const GameWriter& c : gameWriters()) {
    test::TempFolder folder;
    folder.write(c.file, "mine");
    ::chmod((folder / c.file).c_str(), 0444);
    EXPECT_EQ(c.write(folder.path()), std::string(c.file) != kSaveFile) << c.file;
    EXPECT_EQ(folder.read(c.file), "mine") << c.file;
    EXPECT_EQ(modeOf(folder / c.file), 0444u) << c.file;
  }
}

// A game run as root rewrites a player's file as the player's own: owner, group and permissions
// stay, so the player can still read it.
TEST(FileWrite, RunAsRootTheGamesFilesKeepTheirOwnerGroupAndMode) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another owner";
  const uid_t player = 4321;
  const gid_t group = 8765;
  for (const GameWriter& c : gameWriters()) {
    test::TempFolder folder;
    const fs::path path = folder / c.file;
    folder.write(c.file, "the player's");
    ASSERT_EQ(::chown(path.c_str(), player, group), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    EXPECT_TRUE(c.write(folder.path())) << c.file;
    EXPECT_NE(folder.read(c.file), "the player's") << c.file;
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, player) << c.file;
    EXPECT_EQ(st.st_gid, group) << c.file;
    EXPECT_EQ(st.st_mode & 07777, 0600u) << c.file;
  }
}

}  // namespace
}  // namespace zub
