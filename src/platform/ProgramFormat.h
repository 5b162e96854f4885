#pragma once
// Tells a program this machine can run from anything else a server might send in its place: the
// updater swaps in only such a file, and the game keeps no other.
#include <filesystem>

namespace zub {

// The program file of the running process.
inline constexpr const char* kRunningProgram = "/proc/self/exe";

// True when `file` is a regular file (not a link to one) holding a whole ELF executable or
// position-independent program of the same class, byte order and machine as `reference` (by
// default the running program itself): its program header table, its segments and its section
// header table lie inside the file, it names the same program interpreter (loader) as
// `reference`, or none when `reference` names none, and it is no shared library. Never waits,
// whatever lies at `file`.
bool isProgramForThisMachine(const std::filesystem::path& file,
                             const std::filesystem::path& reference = kRunningProgram);

}  // namespace zub
