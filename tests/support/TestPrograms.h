#pragma once
// Files that do or do not pass for a program of this machine: the running test program's own ELF
// header with a tail of text, or that header with one field changed.
#include <cstddef>
#include <fstream>
#include <string>

namespace zub::test {

inline std::string runningProgramHeader() {
  std::ifstream in("/proc/self/exe", std::ios::binary);
  std::string head(64, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  return head;
}

// A program this machine runs, told apart from others by its tail.
inline std::string programForThisMachine(const std::string& tail) { return runningProgramHeader() + tail; }

// The running program's header with the byte at `offset` set to `value`.
inline std::string programWithHeaderByte(std::size_t offset, unsigned char value) {
  std::string p = programForThisMachine("");
  p[offset] = static_cast<char>(value);
  return p;
}

}  // namespace zub::test
