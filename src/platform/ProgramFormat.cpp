#include "platform/ProgramFormat.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/FileIO.h"

namespace zub {
namespace {

// What tells a program this machine runs in the game's place from any other file.
struct ProgramFacts {
  unsigned char fileClass = 0;  // ELFCLASS32 or ELFCLASS64
  unsigned char byteOrder = 0;  // ELFDATA2LSB or ELFDATA2MSB
  std::uint16_t type = 0;
  std::uint16_t machine = 0;
  // The path in the first PT_INTERP segment, up to its first NUL, as the kernel takes it: the
  // loader of a dynamically linked program.
  std::optional<std::string> interpreter;
  bool namesALibrary = false;   // a DT_SONAME entry: a shared library, whatever else it has
};

// Where the fields the check reads lie in a 32- or 64-bit file. Fields of `word` bytes are the
// ones that change size with the class.
struct ElfLayout {
  std::size_t word;
  std::size_t header, phoff, shoff, phentsize, phnum, shentsize, shnum;
  std::size_t programHeader, pType, pOffset, pFilesz;
  std::size_t sectionHeader, shSize;
  std::size_t dynamicEntry;
};

template <class Ehdr, class Phdr, class Shdr, class Dyn>
constexpr ElfLayout layoutOf() {
  return {sizeof(Phdr::p_offset),
          sizeof(Ehdr), offsetof(Ehdr, e_phoff), offsetof(Ehdr, e_shoff), offsetof(Ehdr, e_phentsize),
          offsetof(Ehdr, e_phnum), offsetof(Ehdr, e_shentsize), offsetof(Ehdr, e_shnum),
          sizeof(Phdr), offsetof(Phdr, p_type), offsetof(Phdr, p_offset), offsetof(Phdr, p_filesz),
          sizeof(Shdr), offsetof(Shdr, sh_size),
          sizeof(Dyn)};
}
constexpr ElfLayout kElf64 = layoutOf<Elf64_Ehdr, Elf64_Phdr, Elf64_Shdr, Elf64_Dyn>();
constexpr ElfLayout kElf32 = layoutOf<Elf32_Ehdr, Elf32_Phdr, Elf32_Shdr, Elf32_Dyn>();

// Linux loads no program whose program header table is larger, nor one whose interpreter path
// is longer than a path may be.
constexpr std::uint64_t kMaxProgramHeaderTable = 64 * 1024;
constexpr std::uint64_t kMaxInterpreterPath = 4096;
// Dynamic entries are read this many at a time, so a huge dynamic segment costs no memory.
constexpr std::uint64_t kDynamicEntriesPerRead = 256;

// Reads an ELF file of `size` bytes through an open descriptor. Every read is bounded and first
// checked to lie inside the file, so no offset or count the file gives can overflow or reach
// past its end.
class ElfFile {
 public:
  ElfFile(int fd, std::uint64_t size) : fd_(fd), size_(size) {}

  std::optional<ProgramFacts> facts() {
    std::string ident;
    if (!read(0, EI_NIDENT, ident)) return std::nullopt;
    const auto* id = reinterpret_cast<const unsigned char*>(ident.data());
    if (id[EI_MAG0] != ELFMAG0 || id[EI_MAG1] != ELFMAG1 || id[EI_MAG2] != ELFMAG2 || id[EI_MAG3] != ELFMAG3 ||
        id[EI_VERSION] != EV_CURRENT)
      return std::nullopt;
    if (id[EI_CLASS] != ELFCLASS32 && id[EI_CLASS] != ELFCLASS64) return std::nullopt;
    if (id[EI_DATA] != ELFDATA2LSB && id[EI_DATA] != ELFDATA2MSB) return std::nullopt;
    facts_.fileClass = id[EI_CLASS];
    facts_.byteOrder = id[EI_DATA];
    layout_ = facts_.fileClass == ELFCLASS64 ? &kElf64 : &kElf32;

    std::string header;
    if (!read(0, layout_->header, header)) return std::nullopt;
    facts_.type = static_cast<std::uint16_t>(number(header, EI_NIDENT, 2));
    facts_.machine = static_cast<std::uint16_t>(number(header, EI_NIDENT + 2, 2));
    if (!sectionTableInside(header) || !segmentsInside(header)) return std::nullopt;
    return facts_;
  }

 private:
  // True when `count` items of `each` bytes from `offset` lie inside the file.
  bool inside(std::uint64_t offset, std::uint64_t count, std::uint64_t each) const {
    if (offset > size_) return false;
    return each == 0 || count <= (size_ - offset) / each;
  }

  bool read(std::uint64_t offset, std::uint64_t length, std::string& out) const {
    if (!inside(offset, length, 1)) return false;
    out.assign(static_cast<std::size_t>(length), '\0');
    std::size_t done = 0;
    while (done < out.size()) {
      const ssize_t got = ::pread(fd_, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
      if (got > 0) done += static_cast<std::size_t>(got);
      else if (got < 0 && errno == EINTR) continue;
      else return false;  // an error, or the file shrank under us
    }
    return true;
  }

  // The unsigned number of `bytes` bytes at `at` in `from`, in the file's byte order.
  std::uint64_t number(const std::string& from, std::size_t at, std::size_t bytes) const {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < bytes; ++i) {
      const std::size_t pick = facts_.byteOrder == ELFDATA2LSB ? at + bytes - 1 - i : at + i;
      value = value << 8 | static_cast<unsigned char>(from[pick]);
    }
    return value;
  }
  std::uint64_t word(const std::string& from, std::size_t at) const { return number(from, at, layout_->word); }

  // A cut-off file loses its section header table first: it lies at the end.
  bool sectionTableInside(const std::string& header) const {
    const std::uint64_t offset = word(header, layout_->shoff);
    if (offset == 0) return true;  // a file without sections
    if (number(header, layout_->shentsize, 2) != layout_->sectionHeader) return false;
    std::uint64_t count = number(header, layout_->shnum, 2);
    if (count == 0) {  // too many sections for the field: the first section's size holds the count
      std::string first;
      if (!read(offset, layout_->sectionHeader, first)) return false;
      count = word(first, layout_->shSize);
    }
    return inside(offset, count, layout_->sectionHeader);
  }

  bool segmentsInside(const std::string& header) {
    const std::uint64_t offset = word(header, layout_->phoff);
    const std::uint64_t count = number(header, layout_->phnum, 2);
    if (number(header, layout_->phentsize, 2) != layout_->programHeader || count == 0 || count == PN_XNUM ||
        count * layout_->programHeader > kMaxProgramHeaderTable)
      return false;
    std::string table;
    if (!read(offset, count * layout_->programHeader, table)) return false;
    for (std::uint64_t i = 0; i < count; ++i) {
      const std::size_t at = static_cast<std::size_t>(i * layout_->programHeader);
      const std::uint64_t type = number(table, at + layout_->pType, 4);
      const std::uint64_t start = word(table, at + layout_->pOffset);
      const std::uint64_t length = word(table, at + layout_->pFilesz);
      if (length > 0 && !inside(start, length, 1)) return false;
      if (type == PT_INTERP && !interpreterReadable(start, length)) return false;
      if (type == PT_DYNAMIC && namesALibrary(start, length)) facts_.namesALibrary = true;
    }
    return true;
  }

  bool interpreterReadable(std::uint64_t start, std::uint64_t length) {
    std::string path;
    if (length < 2 || length > kMaxInterpreterPath || !read(start, length, path) || path.back() != '\0') return false;
    if (!facts_.interpreter) facts_.interpreter = path.substr(0, path.find('\0'));
    return true;
  }

  // True when the dynamic entries hold a DT_SONAME before their end.
  bool namesALibrary(std::uint64_t start, std::uint64_t length) const {
    const std::uint64_t entry = layout_->dynamicEntry;
    std::string chunk;
    for (std::uint64_t done = 0; done + entry <= length;) {
      const std::uint64_t entries = std::min(kDynamicEntriesPerRead, (length - done) / entry);
      if (!read(start + done, entries * entry, chunk)) return false;
      for (std::uint64_t i = 0; i < entries; ++i) {
        const std::uint64_t tag = word(chunk, static_cast<std::size_t>(i * entry));
        if (tag == DT_NULL) return false;
        if (tag == DT_SONAME) return true;
      }
      done += entries * entry;
    }
    return false;
  }

  int fd_;
  std::uint64_t size_;
  const ElfLayout* layout_ = &kElf64;
  ProgramFacts facts_;
};

// Opening never waits (a named pipe or a device in the file's place) and, unless asked to,
// never follows a symbolic link; anything but a plain file is no program.
std::optional<ProgramFacts> readProgram(const std::filesystem::path& file, bool followLink) {
  const int fd = openPlainFile(file, O_RDONLY | (followLink ? 0 : O_NOFOLLOW));
  if (fd < 0) return std::nullopt;
  std::optional<ProgramFacts> facts;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && st.st_size > 0) facts = ElfFile(fd, static_cast<std::uint64_t>(st.st_size)).facts();
  ::close(fd);
  return facts;
}

}  // namespace

bool isProgramForThisMachine(const std::filesystem::path& file, const std::filesystem::path& reference) {
  const std::optional<ProgramFacts> candidate = readProgram(file, false);
  const std::optional<ProgramFacts> running = readProgram(reference, true);
  if (!candidate || !running) return false;
  // A shared library is of type ET_DYN like a position-independent program, and some (libc)
  // even carry an interpreter: its own name gives it away. A program built for another loader
  // (another C library's) names one this machine may not have, and would not start.
  return (candidate->type == ET_EXEC || candidate->type == ET_DYN) && !candidate->namesALibrary &&
         candidate->fileClass == running->fileClass && candidate->byteOrder == running->byteOrder &&
         candidate->machine == running->machine && candidate->interpreter == running->interpreter;
}

}  // namespace zub
