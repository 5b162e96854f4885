/*
 * Tests the updater's steps and its command line. isProgramForThisMachine must accept only whole,
 * well-formed ELF programs of this machine's kind, and must answer at once for pipes, folders and
 * endless devices. swapProgram must put a download in place with the owner's run bit and keep the
 * previous program as a ".old" backup, or leave everything as it was. waitForExit and
 * processRunning decide when the game has gone, and runUpdater ties these together from an
 * argument list. Most cases edit one field of a copy of the real test program.
 */
#include <gtest/gtest.h>

#include <elf.h>
#include <link.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>

#include "support/FinishesWithin.h"
#include "support/TempFolder.h"
#include "support/TestPrograms.h"
#include "platform/ProgramFormat.h"
#include "windows/updater/ProgramSwap.h"

namespace zub::updater {
namespace {
namespace fs = std::filesystem;

// Reads the mode through fs::status, so a symbolic link is followed to its target.
fs::perms permsOf(const fs::path& p) { return fs::status(p).permissions(); }

using test::programForThisMachine;

using Header = ElfW(Ehdr);
using Segment = ElfW(Phdr);

// The real program with its ELF header changed by `edit`.
template <class Edit>
std::string withHeader(Edit edit) {
  std::string p = test::realProgram();
  // The header is copied out and back with memcpy instead of cast in place, since a string's bytes
  // carry no alignment for Header.
  Header h;
  std::memcpy(&h, p.data(), sizeof h);
  edit(h);
  std::memcpy(p.data(), &h, sizeof h);
  return p;
}

// The real program with its first segment of this type changed by `edit`.
template <class Edit>
std::string withSegment(ElfW(Word) type, Edit edit) {
  std::string p = test::realProgram();
  Header h;
  std::memcpy(&h, p.data(), sizeof h);
  for (std::size_t i = 0; i < h.e_phnum; ++i) {
    // Entries are stepped by sizeof(Segment) rather than e_phentsize, which match for the unedited
    // real program; with e_phoff 64 and 56-byte entries, entry 2 starts at 64 + 2 * 56 = 176.
    char* at = p.data() + h.e_phoff + i * sizeof(Segment);
    Segment s;
    std::memcpy(&s, at, sizeof s);
    if (s.p_type != type) continue;
    edit(s);
    std::memcpy(at, &s, sizeof s);
    return p;
  }
  // ADD_FAILURE is used because FAIL cannot return a value; the program goes back unchanged, so a
  // case built on it also fails on its expected answer.
  ADD_FAILURE() << "the real program has no segment of type " << type;
  return p;
}

// The check's answer, which must come at once: one that waits fails the test instead of hanging it.
bool checkedWithoutWaiting(const fs::path& file) {
  // The lambda holds its own share of the answer, so its write never lands in storage owned by
  // this frame.
  auto answer = std::make_shared<bool>(false);
  const bool finished = test::finishesWithin(std::chrono::seconds(5), [answer, file] {
    *answer = isProgramForThisMachine(file);
  });
  EXPECT_TRUE(finished) << file << ": the check waits";
  // A check that timed out counts as false; for a case expected false, the EXPECT above is then
  // the only failure reported.
  return finished && *answer;
}

// Each case is written to the same file name and checked, so one failing case names itself through
// its description.
TEST(ProgramFormat, OnlyAWholeProgramOfThisMachinesKindPasses) {
  struct Case {
    const char* what;
    std::string bytes;
    bool program;
  };
  // The real program's length, used to place headers just inside its end: e_phoff = size - 8
  // starts the table 8 bytes before the end, so even its first entry runs past.
  const std::uint64_t size = test::realProgram().size();
  // Offsets 16 and 18 are the ELF header's e_type and e_machine, and 4 and 5 its word-size and
  // byte-order bytes; 3 minus the current value swaps 1 and 2, giving the other class or order.
  // Offsets of ~0 minus a little wrap around once an entry's size is added, and the segment edits
  // touch only the first PT_LOAD or PT_INTERP segment.
  const Case cases[] = {
      {"this machine's program", programForThisMachine("NEW"), true},
      {"a fixed-address executable", test::programWithHeaderByte(16, ET_EXEC), true},
      {"a program without sections", withHeader([](Header& h) { h.e_shoff = h.e_shnum = 0; }), true},
      {"an object file", test::programWithHeaderByte(16, ET_REL), false},
      {"a core dump", test::programWithHeaderByte(16, ET_CORE), false},
      {"another machine", test::programWithHeaderByte(18, 0xb7), false},
      {"the other word size", test::programWithHeaderByte(4, 3 - programForThisMachine("")[4]), false},
      {"the other byte order", test::programWithHeaderByte(5, 3 - programForThisMachine("")[5]), false},
      {"no ELF file", "<html>Sorry, we are moving</html>", false},
      {"a cut-off header", programForThisMachine("").substr(0, 40), false},
      {"an empty file", "", false},
      {"program headers past the end", withHeader([&](Header& h) { h.e_phoff = size - 8; }), false},
      {"program headers at an offset that overflows", withHeader([](Header& h) { h.e_phoff = ~0ull - 16; }), false},
      {"no program headers", withHeader([](Header& h) { h.e_phnum = 0; }), false},
      {"more program headers than a program may have", withHeader([](Header& h) { h.e_phnum = 0xfffe; }), false},
      {"program headers of another size", withHeader([](Header& h) { h.e_phentsize += 8; }), false},
      {"section headers past the end", withHeader([&](Header& h) { h.e_shoff = size - 8; }), false},
      {"section headers at an offset that overflows", withHeader([](Header& h) { h.e_shoff = ~0ull - 16; }), false},
      {"more section headers than the file holds", withHeader([](Header& h) { h.e_shnum = 0xfeff; }), false},
      {"a segment past the end", withSegment(PT_LOAD, [&](Segment& s) { s.p_filesz = size + 1; }), false},
      {"an interpreter at an offset that overflows",
       withSegment(PT_INTERP, [](Segment& s) { s.p_offset = ~0ull - 1; }), false},
      {"an interpreter path without its end", withSegment(PT_INTERP, [](Segment& s) { --s.p_filesz; }), false},
      {"a program without an interpreter", withSegment(PT_INTERP, [](Segment& s) { s.p_type = PT_NULL; }), false},
  };
  test::TempFolder folder;
  for (const Case& c : cases) {
    folder.write("candidate", c.bytes);
    EXPECT_EQ(checkedWithoutWaiting(folder / "candidate"), c.program) << c.what;
  }
  // The real program also passes when checked straight from its own path.
  EXPECT_TRUE(isProgramForThisMachine(test::realProgramPath()));
  EXPECT_FALSE(isProgramForThisMachine(folder / "missing"));
  EXPECT_FALSE(isProgramForThisMachine(kRunningProgram, folder / "missing"));  // nothing to compare with
}

TEST(ProgramFormat, RefusesEveryLookAlikeOfAProgram) {
  test::TempFolder folder;
  for (const test::LookAlike& lookAlike : test::programLookAlikes()) {
    // A look-alike must carry bytes, so its refusal cannot come from an empty file alone.
    ASSERT_FALSE(lookAlike.bytes.empty()) << lookAlike.what;
    const fs::path at = folder / "candidate";
    lookAlike.placeAt(at);
    EXPECT_FALSE(checkedWithoutWaiting(at)) << lookAlike.what;
    // Removed after each check so the next look-alike is placed at a free path.
    fs::remove(at);
  }
}

TEST(ProgramFormat, RefusesWhatIsNoRegularFileWithoutWaiting) {
  test::TempFolder folder;
  // Opening a FIFO for reading blocks until a writer appears and /dev/zero never ends, so a check
  // that opens or reads these as files would wait; checkedWithoutWaiting turns that wait into a
  // failure after five seconds.
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  fs::create_directory(folder / "folder");
  for (const fs::path& file : {folder / "pipe", folder / "folder", fs::path("/dev/zero")})
    EXPECT_FALSE(checkedWithoutWaiting(file)) << file;
}

// Each test starts with an installed program holding "OLD PROGRAM" in this machine's format, mode
// 0750, next to a download path that holds nothing until a test writes it.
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
  // A stale backup longer than the program: the new backup must equal the old program exactly,
  // with no tail of the stale bytes left over.
  folder.write("zubwords.old", "an even older backup, longer than the program");
  folder.write("zub!dezez.new", programForThisMachine("NEW PROGRAM"));
  // The download is 0644, so the 0750 expected after the swap must come from the installed
  // program's mode, not the download's.
  fs::permissions(fresh, fs::perms(0644));
  ASSERT_EQ(swapProgram(program, fresh), SwapResult::Done);
  EXPECT_EQ(folder.read("zubwords"), programForThisMachine("NEW PROGRAM"));
  EXPECT_EQ(permsOf(program), fs::perms(0750));
  EXPECT_EQ(folder.read("zubwords.old"), programForThisMachine("OLD PROGRAM"));
  EXPECT_FALSE(folder.exists("zub!dezez.new"));
  EXPECT_FALSE(folder.exists("zubwords.old.tmp"));
}

TEST_F(Swap, GivesTheOwnerTheRunBitEvenWhenTheOldProgramLackedIt) {
  // With mode 0600 the old program has no run bit; the swap adds the owner's, giving 0700 rather
  // than copying 0600.
  fs::permissions(program, fs::perms(0600));
  folder.write("zub!dezez.new", programForThisMachine("NEW"));
  ASSERT_EQ(swapProgram(program, fresh), SwapResult::Done);
  EXPECT_EQ(permsOf(program), fs::perms(0700));
}

TEST_F(Swap, LeavesEverythingAloneWithoutAUsableDownload) {
  // Missing, empty and directory downloads give NoNewProgram, and files that are not this
  // machine's program give NotAProgram; none of them may touch the program or create a backup.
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
  // A non-empty directory at the backup's temporary name cannot be replaced by a file, so the
  // backup step fails; the program and the download must both stay as they were.
  fs::create_directory(folder / "zubwords.old.tmp");  // the backup's temporary name is taken
  fs::create_directory(folder / "zubwords.old.tmp" / "x");
  EXPECT_EQ(swapProgram(program, fresh), SwapResult::BackupFailed);
  EXPECT_EQ(folder.read("zubwords"), programForThisMachine("OLD PROGRAM"));
  EXPECT_EQ(folder.read("zub!dezez.new"), programForThisMachine("NEW"));

  test::TempFolder other;
  const fs::path directoryProgram = other / "zubwords";
  // The program path is itself a non-empty directory; the swap must not report Done and must leave
  // the directory's contents in place.
  fs::create_directories(directoryProgram / "busy");  // a program path that cannot be renamed over
  EXPECT_NE(swapProgram(directoryProgram, fresh), SwapResult::Done);
  EXPECT_TRUE(fs::is_directory(directoryProgram / "busy"));
}

TEST(UpdaterWait, LooksUntilTheGameHasGone) {
  int looks = 0, sleeps = 0;
  // The first callback reports the game running while asked fewer than four times: looks 1 to 3
  // answer true and each is followed by a sleep, look 4 answers false, giving 4 looks and 3
  // sleeps.
  EXPECT_TRUE(waitForExit([&] { return ++looks < 4; }, [&] { ++sleeps; }, 10));
  EXPECT_EQ(looks, 4);
  EXPECT_EQ(sleeps, 3);

  looks = sleeps = 0;
  // A game that never goes: the limit of 5 allows exactly 5 sleeps, and the wait then reports
  // false.
  EXPECT_FALSE(waitForExit([&] { ++looks; return true; }, [&] { ++sleeps; }, 5));
  EXPECT_EQ(sleeps, 5);
}

TEST(UpdaterWait, TellsRunningFinishedAndCollectedProcesses) {
  EXPECT_TRUE(processRunning(::getpid()));
  // Process ids 0 and below name no single process and must read as not running.
  EXPECT_FALSE(processRunning(0));
  EXPECT_FALSE(processRunning(-5));

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child leaves at once with _exit, so it runs none of the parent's exit handlers or test
  // machinery.
  if (child == 0) ::_exit(0);
  siginfo_t info{};
  // WNOWAIT waits for the exit but leaves the child uncollected, so the first check sees an exited
  // process still holding its id; the second sees it after waitpid has collected it.
  ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT), 0);  // exited, not collected
  EXPECT_FALSE(processRunning(child));
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  EXPECT_FALSE(processRunning(child));
}

// The id of a process that has exited and been collected.
long goneProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  // Its id is given to runUpdater so that the updater finds the game already gone.
  return child;
}

TEST_F(Swap, TheUpdaterLeavesTheInstalledProgramAsItWasForEveryLookAlike) {
  const std::string pid = std::to_string(goneProcess());
  const std::string programArg = program.string(), freshArg = fresh.string();
  // runUpdater takes its arguments as a program's argv: its name, the game's process id, the
  // installed program and the download.
  const char* args[] = {"zubupdate", pid.c_str(), programArg.c_str(), freshArg.c_str()};
  for (const test::LookAlike& lookAlike : test::programLookAlikes()) {
    lookAlike.placeAt(fresh);
    // Each look-alike must make the updater exit non-zero while the program keeps its bytes and
    // 0750 mode and no backup is made.
    EXPECT_NE(runUpdater(4, args), 0) << lookAlike.what;
    EXPECT_TRUE(folder.read("zubwords") == programForThisMachine("OLD PROGRAM")) << lookAlike.what;
    EXPECT_EQ(permsOf(program), fs::perms(0750)) << lookAlike.what;
    EXPECT_FALSE(folder.exists("zubwords.old")) << lookAlike.what;
    fs::remove(fresh);
  }
}

TEST(UpdaterCommandLine, SwapsOnceTheGameIsGoneAndRejectsBadArguments) {
  test::TempFolder folder;
  folder.write("zubwords", programForThisMachine("OLD"));
  folder.write("zub!dezez.new", programForThisMachine("NEW"));
  const std::string program = (folder / "zubwords").string(), fresh = (folder / "zub!dezez.new").string();

  // "12x" has characters after its digits and is refused as a process id; two arguments are too
  // few; neither call may change the program.
  const char* noPid[] = {"zubupdate", "12x", program.c_str(), fresh.c_str()};
  EXPECT_NE(runUpdater(4, noPid), 0);
  const char* tooFew[] = {"zubupdate", "1"};
  EXPECT_NE(runUpdater(2, tooFew), 0);
  EXPECT_EQ(folder.read("zubwords"), programForThisMachine("OLD"));

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(0);
  // The child is collected before its id is passed, so the updater finds it gone and must exit 0
  // with NEW in place and OLD as the backup.
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  const std::string pid = std::to_string(child);
  const char* args[] = {"zubupdate", pid.c_str(), program.c_str(), fresh.c_str()};
  EXPECT_EQ(runUpdater(4, args), 0);
  EXPECT_EQ(folder.read("zubwords"), programForThisMachine("NEW"));
  EXPECT_EQ(folder.read("zubwords.old"), programForThisMachine("OLD"));
}

}  // namespace
}  // namespace zub::updater
