#pragma once
// Whole-file reads and safe rewrites of the files in the program's folder.
#include <filesystem>
#include <string>
#include <string_view>

namespace zub {

enum class ReadStatus { Ok, OpenFailed, ReadFailed };

// Reads a whole file. On ReadFailed, `out` holds the bytes read before the failure.
ReadStatus readWholeFile(const std::filesystem::path& path, std::string& out);
// As readWholeFile, but stops after maxBytes: a file that should be short is never read whole.
ReadStatus readFileHead(const std::filesystem::path& path, std::size_t maxBytes, std::string& out);

// Replaces a file by exactly these bytes: a temporary file in the same folder is written,
// flushed and renamed over the old one, so a crash or a full disk never leaves half a file.
// A symbolic link is written through and stays a link; the new file keeps the old one's
// permissions; an existing file that may not be written (read-only, not a plain file) is left
// as it is and the write fails.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

bool fileExists(const std::filesystem::path& path);

}  // namespace zub
