#pragma once
// Tells a program this machine can run from anything else a server might send in its place: the
// updater swaps in only such a file, and the game keeps no other.
#include <filesystem>

namespace zub::updater {

// The program file of the running process.
inline constexpr const char* kRunningProgram = "/proc/self/exe";

// True when `file` is an ELF executable or position-independent program of the same class, byte
// order and machine as `reference` (by default the running program itself).
bool isProgramForThisMachine(const std::filesystem::path& file,
                             const std::filesystem::path& reference = kRunningProgram);

}  // namespace zub::updater
