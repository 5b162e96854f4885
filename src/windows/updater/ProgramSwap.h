#pragma once
// The outside updater's work: wait until the game has exited, keep its program as a backup and
// put the downloaded program in its place.
#include <filesystem>
#include <functional>

namespace zub::updater {

inline constexpr const char* kBackupSuffix = ".old";

// True while a process with this id exists and has not exited (a finished process that its
// parent has not collected yet counts as exited).
bool processRunning(long pid);

// Looks at isRunning() until it gives false, sleeping between looks; false when it still gives
// true after maxLooks looks.
bool waitForExit(const std::function<bool()>& isRunning, const std::function<void()>& sleep, int maxLooks);

enum class SwapResult {
  Done,           // the new program is in place, the old one is beside it as program + ".old"
  NoNewProgram,   // the downloaded file is missing or empty; nothing touched
  NotAProgram,    // the downloaded file is no program this machine runs; nothing touched
  BackupFailed,   // the old program could not be copied; nothing replaced
  ReplaceFailed,  // the new program could not be moved into place; the old one still runs
};

// Replaces `program` by `newProgram` when that is a program this machine runs (it must lie on the
// same file system, as in the game's folder). The new program gets the old one's permissions plus
// the owner's run bit, and takes its place in one rename, so the program is never missing or half
// written.
SwapResult swapProgram(const std::filesystem::path& program, const std::filesystem::path& newProgram);

// The updater's command line: <game pid> <program> <downloaded program>. Exit status 0 when the
// new program is in place.
int runUpdater(int argc, const char* const* argv);

}  // namespace zub::updater
