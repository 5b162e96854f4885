#pragma once
// Files that do or do not pass for a program of this machine: a real program built beside the
// tests (the updater, built like the test programs), copies of it with a tail or one header
// byte changed, and the look-alikes that only resemble a program.
#include <link.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace zub::test {

inline std::string fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline const std::filesystem::path& realProgramPath() {
  static const std::filesystem::path path = ZUB_TEST_PROGRAM;
  return path;
}

inline const std::string& realProgram() {
  static const std::string bytes = fileBytes(realProgramPath());
  return bytes;
}

// A program this machine runs, told apart from others by its tail.
inline std::string programForThisMachine(const std::string& tail) { return realProgram() + tail; }

// The real program with the byte at `offset` set to `value`.
inline std::string programWithHeaderByte(std::size_t offset, unsigned char value) {
  std::string p = realProgram();
  p[offset] = static_cast<char>(value);
  return p;
}

// The real program with its interpreter path replaced by `path`, padded with NULs to the length
// of the old one; empty when the new path does not fit.
inline std::string programWithInterpreter(std::string_view path) {
  std::string p = realProgram();
  ElfW(Ehdr) header;
  if (p.size() < sizeof header) return {};
  std::memcpy(&header, p.data(), sizeof header);
  for (std::size_t i = 0; i < header.e_phnum; ++i) {
    ElfW(Phdr) segment;
    std::memcpy(&segment, p.data() + header.e_phoff + i * sizeof segment, sizeof segment);
    if (segment.p_type != PT_INTERP) continue;
    if (path.size() >= segment.p_filesz) return {};
    std::string field(path);
    field.resize(segment.p_filesz, '\0');
    p.replace(segment.p_offset, segment.p_filesz, field);
    return p;
  }
  return {};
}

// The file of a shared library this process has loaded whose file name starts with `name`.
inline std::filesystem::path loadedLibrary(std::string_view name) {
  struct Search {
    std::string_view name;
    std::filesystem::path found;
  } search{name, {}};
  ::dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* data) {
        auto& s = *static_cast<Search*>(data);
        const std::filesystem::path file = info->dlpi_name ? info->dlpi_name : "";
        if (file.filename().string().rfind(s.name, 0) != 0) return 0;
        s.found = file;
        return 1;
      },
      &search);
  return search.found;
}

// A file that a server or a folder might hold where the new program belongs, which the machine
// would not run in the game's place.
struct LookAlike {
  const char* what;
  std::string bytes;
  bool link = false;  // the bytes lie in another file and `at` only links to it

  void placeAt(const std::filesystem::path& at) const {
    std::filesystem::path file = at;
    if (link) file += ".real";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    if (link) std::filesystem::create_symlink(file.filename(), at);
  }
};

inline std::vector<LookAlike> programLookAlikes() {
  const std::string& program = realProgram();
  return {
      {"the first 64 bytes of a real program", program.substr(0, 64)},
      {"a real program cut at half its length", program.substr(0, program.size() / 2)},
      {"the C library, which has an interpreter", fileBytes(loadedLibrary("libc.so"))},
      {"the C++ library", fileBytes(loadedLibrary("libstdc++.so"))},
      {"a real program for another C library's loader", programWithInterpreter("/lib/ld-musl-x86_64.so.1")},
      {"a symbolic link to a real program", program, true},
  };
}

}  // namespace zub::test
