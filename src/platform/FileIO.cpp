#include "FileIO.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zub {
namespace {

// Follows symbolic links (a dangling one included) to the file a write must replace, so a
// link stays a link and its target gets the new text.
std::filesystem::path resolveLinks(std::filesystem::path path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::read_symlink(path, ec);
    if (ec) return path;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path;
}

// A file the player made read-only stays as it is. Root may write anything, so for root the
// permission bits alone tell whether the file was meant to be written.
bool mayReplace(const std::filesystem::path& target, const struct stat& st) {
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return false;
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

bool writeAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (put > 0) done += static_cast<std::size_t>(put);
    else if (put < 0 && errno == EINTR) continue;
    else return false;
  }
  return true;
}

// The temporary file of a rewrite: closed, and removed unless it was renamed into place, on
// every road out, a fill that throws included.
class TempFile {
 public:
  // fd: the file made at path, or -1 when it could not be made (then nothing is removed).
  TempFile(std::filesystem::path path, int fd) : path_(std::move(path)), fd_(fd), made_(fd >= 0) {}
  ~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (made_ && !placed_) ::unlink(path_.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  int fd() const { return fd_; }
  bool close() {
    const bool ok = ::close(fd_) == 0;
    fd_ = -1;
    return ok;
  }
  bool renameTo(const std::filesystem::path& target) {
    placed_ = ::rename(path_.c_str(), target.c_str()) == 0;
    return placed_;
  }

 private:
  std::filesystem::path path_;
  int fd_;
  bool made_;
  bool placed_ = false;
};

}  // namespace

int openPlainFile(const std::filesystem::path& path, int flags, mode_t mode) {
  // Without O_NONBLOCK the open of a named pipe would wait for the other end, and a terminal
  // could become the game's controlling one.
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
  if (fd < 0) return -1;
  // The descriptor, not the name, is checked: nothing can be swapped in between.
  struct stat st {};
  const int status = ::fcntl(fd, F_GETFL);
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || status < 0 ||
      ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

ReadStatus readWholeFile(const std::filesystem::path& path, std::string& out) {
  return readFileHead(path, SIZE_MAX, out);
}

ReadStatus readFileHead(const std::filesystem::path& path, std::size_t maxBytes, std::string& out) {
  out.clear();
  const int fd = openPlainFile(path, O_RDONLY);
  if (fd < 0) return ReadStatus::OpenFailed;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && st.st_size > 0)
    out.reserve(std::min(static_cast<std::size_t>(st.st_size), maxBytes));
  ReadStatus status = ReadStatus::Ok;
  char chunk[1 << 16];
  while (out.size() < maxBytes) {
    const ssize_t got = ::read(fd, chunk, std::min(sizeof chunk, maxBytes - out.size()));
    if (got > 0) {
      out.append(chunk, static_cast<std::size_t>(got));
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      status = ReadStatus::ReadFailed;
      break;
    }
  }
  ::close(fd);
  return status;
}

bool appendToFile(const std::filesystem::path& path, std::string_view bytes) {
  const int fd = openPlainFile(path, O_WRONLY | O_APPEND | O_CREAT, 0644);
  if (fd < 0) return false;
  const bool ok = writeAll(fd, bytes);
  return (::close(fd) == 0) && ok;
}

bool FileSink::append(std::string_view bytes) { return writeAll(fd_, bytes); }

bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  return writeFileAtomically(path, [bytes](FileSink& file) { return file.append(bytes); });
}

bool writeFileAtomically(const std::filesystem::path& path, const std::function<bool(FileSink&)>& fill,
                         const FileCheck& accept, AtLink atLink) {
  const std::filesystem::path target = atLink == AtLink::WriteThrough ? resolveLinks(path) : path;
  struct stat st {};
  // A link that is to be replaced is no file whose owner and permissions the new one keeps.
  const bool overLink = atLink == AtLink::Replace && ::lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
  const bool replacing = !overLink && ::stat(target.c_str(), &st) == 0;
  if (replacing && (!S_ISREG(st.st_mode) || !mayReplace(target, st))) return false;
  // One fixed temporary name: a temporary file an interrupted write left behind is taken over
  // (and renamed away) by the next write instead of piling up.
  std::filesystem::path temp = target;
  temp += ".tmp";
  ::unlink(temp.c_str());
  TempFile file(temp, ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (file.fd() < 0) return false;
  FileSink sink(file.fd());
  bool ok = fill(sink) && (!accept || accept(temp));
  if (replacing) {
    // The new file stays its owner's and group's (a game run as root must not take a player's
    // file over), as far as the process may give it away: another user may still keep the group.
    // The owner goes first, as a change of owner may clear set-id bits.
    if (ok && ::fchown(file.fd(), st.st_uid, st.st_gid) != 0) (void)::fchown(file.fd(), static_cast<uid_t>(-1), st.st_gid);
    ok = ok && ::fchmod(file.fd(), st.st_mode & 07777) == 0;  // and keeps the old one's permissions
  }
  ok = ok && ::fsync(file.fd()) == 0;
  ok = file.close() && ok;
  return ok && file.renameTo(target);
}

bool fileExists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace zub
