#include "records/FoundWords.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace zub {

void LogFoundWord(const std::filesystem::path& folder, const std::string& word) {
  const std::filesystem::path path = folder / kFoundWordsFile;
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return;
  const std::string line = word + "\r\n";
  std::size_t done = 0;
  while (done < line.size()) {
    const ssize_t put = ::write(fd, line.data() + done, line.size() - done);
    if (put > 0) done += static_cast<std::size_t>(put);
    else if (put < 0 && errno == EINTR) continue;
    else break;
  }
  ::close(fd);
}

bool FileExists(const std::filesystem::path& folder, const std::string& name) {
  const std::filesystem::path path = folder / name;
  const std::string file = path.filename().string();
  if (file.empty() || file.front() == '.') return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace zub
