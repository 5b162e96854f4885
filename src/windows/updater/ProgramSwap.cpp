/*
 * Does the standalone updater's work. runUpdater parses the game's pid and waits through
 * waitForExit, which polls processRunning until the game is gone. It then calls swapProgram, which
 * checks the download, backs up the old program through backUp, and renames the new one into
 * place. Each failure stage maps to its own exit status.
 */
#include "windows/updater/ProgramSwap.h"

#include "platform/ProgramFormat.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <thread>

namespace zub::updater {
namespace fs = std::filesystem;

namespace {

// The state letter in /proc/<pid>/stat follows the command name in parentheses.
char processState(long pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat;
  if (!std::getline(in, stat)) return 0;
  // The command name may itself contain ')' or spaces, so the last ')' is taken. The state letter
  // is two characters after it, past the separating space.
  const std::size_t close = stat.rfind(')');
  return close != std::string::npos && close + 2 < stat.size() ? stat[close + 2] : 0;
}

bool regularNonEmpty(const fs::path& p) {
  std::error_code ec;
  // Both calls share ec, and a file_size failure sets it, so an unreadable size counts as false
  // rather than as a size.
  return fs::is_regular_file(p, ec) && fs::file_size(p, ec) > 0 && !ec;
}

// Copies the old program to program + ".old" through a temporary name, so an earlier backup is
// replaced only by a complete copy.
bool backUp(const fs::path& program) {
  std::error_code ec;
  // When there is no old program there is nothing to back up, and the swap goes on.
  if (!fs::exists(program, ec)) return true;  // nothing to keep
  fs::path backup = program;
  backup += kBackupSuffix;
  fs::path temp = backup;
  temp += ".tmp";
  // Copying to the temporary name leaves any earlier backup untouched until a complete copy
  // exists. On failure the partial temp file is removed.
  if (!fs::copy_file(program, temp, fs::copy_options::overwrite_existing, ec)) {
    fs::remove(temp, ec);
    return false;
  }
  fs::rename(temp, backup, ec);
  if (ec) {
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace

bool processRunning(long pid) {
  if (pid <= 0) return false;
  // Signal 0 only tests for the process. Only ESRCH proves it is gone; an error such as EPERM
  // means it exists, so /proc is asked next.
  if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return false;
  const char state = processState(pid);
  // A zombie or dead process counts as exited. When /proc cannot be read the state is 0, and the
  // process still counts as running.
  return state != 'Z' && state != 'X';
}

bool waitForExit(const std::function<bool()>& isRunning, const std::function<void()>& sleep, int maxLooks) {
  // After maxLooks looks and sleeps comes one final look. The updater's 600 looks 100 ms apart
  // therefore wait about a minute.
  for (int look = 0; look < maxLooks; ++look) {
    if (!isRunning()) return true;
    sleep();
  }
  return !isRunning();
}

SwapResult swapProgram(const fs::path& program, const fs::path& newProgram) {
  if (!regularNonEmpty(newProgram)) return SwapResult::NoNewProgram;
  // Whatever else a server sent would leave a game that no longer starts.
  if (!isProgramForThisMachine(newProgram)) return SwapResult::NotAProgram;
  // The backup comes before any change, so every earlier failure leaves both files as they were.
  if (!backUp(program)) return SwapResult::BackupFailed;

  std::error_code ec;
  // These permissions (rwxr-xr-x) are used only when there is no old program whose permissions can
  // be copied.
  fs::perms perms = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                    fs::perms::others_read | fs::perms::others_exec;
  const fs::file_status old = fs::status(program, ec);
  if (!ec && fs::exists(old)) perms = old.permissions() | fs::perms::owner_exec;
  // Permissions are set on the new file before the rename, so the program never sits in place
  // without its run bit.
  fs::permissions(newProgram, perms, fs::perm_options::replace, ec);
  if (ec) return SwapResult::ReplaceFailed;
  fs::rename(newProgram, program, ec);
  return ec ? SwapResult::ReplaceFailed : SwapResult::Done;
}

int runUpdater(int argc, const char* const* argv) {
  if (argc != 4) {
    std::cerr << "usage: zubupdate <game pid> <program> <downloaded program>\n";
    return 2;
  }
  long pid = 0;
  const std::string_view pidText(argv[1]);
  const auto [end, err] = std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid);
  // from_chars stops at the first non-digit, so checking end rejects text such as "12x". Zero and
  // negative ids are refused too.
  if (err != std::errc() || end != pidText.data() + pidText.size() || pid <= 0) {
    std::cerr << "zubupdate: not a process id: " << pidText << '\n';
    return 2;
  }
  // The game closes right after starting the updater; a minute is ample.
  if (!waitForExit([pid] { return processRunning(pid); },
                   [] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }, 600)) {
    std::cerr << "zubupdate: the game is still running; nothing replaced\n";
    return 3;
  }
  switch (swapProgram(argv[2], argv[3])) {
    case SwapResult::Done: return 0;
    case SwapResult::NoNewProgram: std::cerr << "zubupdate: no downloaded program\n"; return 4;
    case SwapResult::NotAProgram: std::cerr << "zubupdate: the download is no program for this machine\n"; return 7;
    case SwapResult::BackupFailed: std::cerr << "zubupdate: the old program could not be kept\n"; return 5;
    case SwapResult::ReplaceFailed: std::cerr << "zubupdate: the new program could not be put in place\n"; return 6;
  }
  // Reached only for a SwapResult value outside the listed cases.
  return 1;
}

}  // namespace zub::updater
