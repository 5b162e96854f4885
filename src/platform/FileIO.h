#pragma once
// Whole-file reads and safe rewrites of the files in the program's folder.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace zub {

// Opens a plain file (following links) with open(2)'s flags and mode, and returns the descriptor
// (close-on-exec), or -1. Whatever else stands in its place (a named pipe, a device, a socket, a
// folder) is refused at once, never waited on, as a file that cannot be opened.
int openPlainFile(const std::filesystem::path& path, int flags, mode_t mode = 0);

enum class ReadStatus { Ok, OpenFailed, ReadFailed };

// Reads a whole file. On ReadFailed, `out` holds the bytes read before the failure.
ReadStatus readWholeFile(const std::filesystem::path& path, std::string& out);
// As readWholeFile, but stops after maxBytes: a file that should be short is never read whole.
ReadStatus readFileHead(const std::filesystem::path& path, std::size_t maxBytes, std::string& out);

// Appends the bytes to a plain file, created when missing; false when it could not be opened or
// not all was written.
bool appendToFile(const std::filesystem::path& path, std::string_view bytes);

// Replaces a file by exactly these bytes: a temporary file in the same folder is written,
// flushed and renamed over the old one, so a crash or a full disk never leaves half a file.
// A symbolic link is written through and stays a link; the new file keeps the old one's
// permissions, and its owner and group where the process may set them; an existing file that
// may not be written (read-only, not a plain file) is left as it is and the write fails.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The temporary file of a rewrite while it is being filled.
class FileSink {
 public:
  explicit FileSink(int fd) : fd_(fd) {}
  // False when the bytes could not all be written (a full disk).
  bool append(std::string_view bytes);

 private:
  int fd_;
};

// Looks at a complete temporary file by its path before it may replace anything; false refuses it.
using FileCheck = std::function<bool(const std::filesystem::path& file)>;

// What a rewrite does with a symbolic link standing at its path: a file the player keeps
// elsewhere through a link is written through it; a file that comes from outside (a download) is
// put in the folder itself, in place of the link, and never where the link points.
enum class AtLink { WriteThrough, Replace };

// As above, but `fill` writes the bytes piece by piece, taking its time (a download): the file is
// replaced only when fill returns true and `accept`, when given, takes the complete temporary
// file; otherwise the old file and the folder stay as they were.
bool writeFileAtomically(const std::filesystem::path& path, const std::function<bool(FileSink&)>& fill,
                         const FileCheck& accept = {}, AtLink atLink = AtLink::WriteThrough);

bool fileExists(const std::filesystem::path& path);

}  // namespace zub
