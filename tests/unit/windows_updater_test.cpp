#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TempFolder.h"
#include "support/TestPrograms.h"
#include "windows/updater/ProgramFormat.h"
#include "windows/updater/ProgramSwap.h"

namespace zub::updater {
namespace {
namespace fs = std::filesystem;

fs::perms permsOf(const fs::path& p) { return fs::status(p).permissions(); }

using test::programForThisMachine;

TEST(ProgramFormat, OnlyAProgramOfThisMachinesKindPasses) {
  struct Case {
    const char* what;
    std::string bytes;
    bool program;
  };
  const Case cases[] = {
      {"this machine's program", programForThisMachine("NEW"), true},
      {"a fixed-address executable", test::programWithHeaderByte(16, 2), true},
      {"an object file", test::programWithHeaderByte(16, 1), false},
      {"a core dump", test::programWithHeaderByte(16, 4), false},
      {"another machine", test::programWithHeaderByte(18, 0xb7), false},
      {"the other word size", test::programWithHeaderByte(4, 3 - programForThisMachine("")[4]), false},
      {"the other byte order", test::programWithHeaderByte(5, 3 - programForThisMachine("")[5]), false},
      {"no ELF file", "<html>Sorry, we are moving</html>", false},
      {"a cut-off header", programForThisMachine("").substr(0, 40), false},
      {"an empty file", "", false},
  };
  test::TempFolder folder;
  for (const Case& c : cases) {
    folder.write("candidate", c.bytes);
    EXPECT_EQ(isProgramForThisMachine(folder / "candidate"), c.program) << c.what;
  }
  EXPECT_FALSE(isProgramForThisMachine(folder / "missing"));
  EXPECT_FALSE(isProgramForThisMachine(kRunningProgram, folder / "missing"));  // nothing to compare with
}

struct Swap : ::testing::Test {
  test::TempFolder folder;
  fs::path program = folder / "zubwords";
  fs::path fresh = folder / "zub!dezez.new";

  Swap() {
    folder.write("zubwords", programForThisMachine("OLD PROGRAM"));
    fs::permissions(program, fs::perms(0750));
  }
};

TEST_F(Swap, PutsTheNewProgramInPlaceRunnableAndKeepsTheOld) {
  folder.write("zubwords.old", "an even older backup, longer than the program");
  folder.write("zub!dezez.new", programForThisMachine("NEW PROGRAM"));
  fs::permissions(fresh, fs::perms(0644));
  ASSERT_EQ(swapProgram(program, fresh), SwapResult::Done);
  EXPECT_EQ(folder.read("zubwords"), programForThisMachine("NEW PROGRAM"));
  EXPECT_EQ(permsOf(program), fs::perms(0750));
  EXPECT_EQ(folder.read("zubwords.old"), programForThisMachine("OLD PROGRAM"));
  EXPECT_FALSE(folder.exists("zub!dezez.new"));
  EXPECT_FALSE(folder.exists("zubwords.old.tmp"));
}

TEST_F(Swap, GivesTheOwnerTheRunBitEvenWhenTheOldProgramLackedIt) {
  fs::permissions(program, fs::perms(0600));
  folder.write("zub!dezez.new", programForThisMachine("NEW"));
  ASSERT_EQ(swapProgram(program, fresh), SwapResult::Done);
  EXPECT_EQ(permsOf(program), fs::perms(0700));
}

TEST_F(Swap, LeavesEverythingAloneWithoutAUsableDownload) {
  EXPECT_EQ(swapProgram(program, fresh), SwapResult::NoNewProgram);  // missing
  folder.write("zub!dezez.new", "");
  EXPECT_EQ(swapProgram(program, fresh), SwapResult::NoNewProgram);  // empty
  fs::remove(fresh);
  fs::create_directory(fresh);
  EXPECT_EQ(swapProgram(program, fresh), SwapResult::NoNewProgram);  // not a file
  fs::remove(fresh);
  for (const std::string& bytes : {std::string("<html>Moved</html>"), test::programWithHeaderByte(18, 0xb7)}) {
    folder.write("zub!dezez.new", bytes);
    EXPECT_EQ(swapProgram(program, fresh), SwapResult::NotAProgram);  // an error page, another machine's program
  }
  EXPECT_EQ(folder.read("zubwords"), programForThisMachine("OLD PROGRAM"));
  EXPECT_FALSE(folder.exists("zubwords.old"));
}

TEST_F(Swap, KeepsTheOldProgramWhenItCannotBeBackedUpOrReplaced) {
  folder.write("zub!dezez.new", programForThisMachine("NEW"));
  fs::create_directory(folder / "zubwords.old.tmp");  // the backup's temporary name is taken
  fs::create_directory(folder / "zubwords.old.tmp" / "x");
  EXPECT_EQ(swapProgram(program, fresh), SwapResult::BackupFailed);
  EXPECT_EQ(folder.read("zubwords"), programForThisMachine("OLD PROGRAM"));
  EXPECT_EQ(folder.read("zub!dezez.new"), programForThisMachine("NEW"));

  test::TempFolder other;
  const fs::path directoryProgram = other / "zubwords";
  fs::create_directories(directoryProgram / "busy");  // a program path that cannot be renamed over
  EXPECT_NE(swapProgram(directoryProgram, fresh), SwapResult::Done);
  EXPECT_TRUE(fs::is_directory(directoryProgram / "busy"));
}

TEST(UpdaterWait, LooksUntilTheGameHasGone) {
  int looks = 0, sleeps = 0;
  EXPECT_TRUE(waitForExit([&] { return ++looks < 4; }, [&] { ++sleeps; }, 10));
  EXPECT_EQ(looks, 4);
  EXPECT_EQ(sleeps, 3);

  looks = sleeps = 0;
  EXPECT_FALSE(waitForExit([&] { ++looks; return true; }, [&] { ++sleeps; }, 5));
  EXPECT_EQ(sleeps, 5);
}

TEST(UpdaterWait, TellsRunningFinishedAndCollectedProcesses) {
  EXPECT_TRUE(processRunning(::getpid()));
  EXPECT_FALSE(processRunning(0));
  EXPECT_FALSE(processRunning(-5));

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(0);
  siginfo_t info{};
  ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT), 0);  // exited, not collected
  EXPECT_FALSE(processRunning(child));
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  EXPECT_FALSE(processRunning(child));
}

TEST(UpdaterCommandLine, SwapsOnceTheGameIsGoneAndRejectsBadArguments) {
  test::TempFolder folder;
  folder.write("zubwords", programForThisMachine("OLD"));
  folder.write("zub!dezez.new", programForThisMachine("NEW"));
  const std::string program = (folder / "zubwords").string(), fresh = (folder / "zub!dezez.new").string();

  const char* noPid[] = {"zubupdate", "12x", program.c_str(), fresh.c_str()};
  EXPECT_NE(runUpdater(4, noPid), 0);
  const char* tooFew[] = {"zubupdate", "1"};
  EXPECT_NE(runUpdater(2, tooFew), 0);
  EXPECT_EQ(folder.read("zubwords"), programForThisMachine("OLD"));

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  const std::string pid = std::to_string(child);
  const char* args[] = {"zubupdate", pid.c_str(), program.c_str(), fresh.c_str()};
  EXPECT_EQ(runUpdater(4, args), 0);
  EXPECT_EQ(folder.read("zubwords"), programForThisMachine("NEW"));
  EXPECT_EQ(folder.read("zubwords.old"), programForThisMachine("OLD"));
}

}  // namespace
}  // namespace zub::updater
