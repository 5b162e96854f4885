#include "windows/updater/ProgramFormat.h"

#include <cstdint>
#include <optional>
#include <string>

#include "platform/FileIO.h"

namespace zub::updater {
namespace {

// The fields of an ELF header that decide whether this machine can run the file. Their offsets
// are the same for 32- and 64-bit files.
struct ElfIdentity {
  unsigned char fileClass;  // 1: 32-bit, 2: 64-bit
  unsigned char byteOrder;  // 1: little-endian, 2: big-endian
  std::uint16_t type;
  std::uint16_t machine;
};

constexpr std::uint16_t kTypeExecutable = 2;
constexpr std::uint16_t kTypeDynamic = 3;  // position-independent programs are of this type

std::optional<ElfIdentity> readIdentity(const std::filesystem::path& file) {
  std::string bytes;
  if (readFileHead(file, 64, bytes) != ReadStatus::Ok) return std::nullopt;
  const auto* head = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t got = bytes.size();
  if (got < 20 || head[0] != 0x7f || head[1] != 'E' || head[2] != 'L' || head[3] != 'F') return std::nullopt;
  const ElfIdentity id{head[4], head[5], 0, 0};
  if (id.fileClass < 1 || id.fileClass > 2 || id.byteOrder < 1 || id.byteOrder > 2 || head[6] != 1)
    return std::nullopt;
  if (got < (id.fileClass == 1 ? 52u : 64u)) return std::nullopt;  // a cut-off header
  const auto half = [&](std::size_t at) {
    return static_cast<std::uint16_t>(id.byteOrder == 1 ? head[at] | head[at + 1] << 8 : head[at] << 8 | head[at + 1]);
  };
  return ElfIdentity{id.fileClass, id.byteOrder, half(16), half(18)};
}

}  // namespace

bool isProgramForThisMachine(const std::filesystem::path& file, const std::filesystem::path& reference) {
  const std::optional<ElfIdentity> candidate = readIdentity(file);
  const std::optional<ElfIdentity> running = readIdentity(reference);
  if (!candidate || !running) return false;
  return (candidate->type == kTypeExecutable || candidate->type == kTypeDynamic) &&
         candidate->fileClass == running->fileClass && candidate->byteOrder == running->byteOrder &&
         candidate->machine == running->machine;
}

}  // namespace zub::updater
