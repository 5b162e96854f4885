#pragma once
// Whole-file reads and safe rewrites of the files in the program's folder.
#include <filesystem>
#include <string>
#include <string_view>

namespace zub {

enum class ReadStatus { Ok, OpenFailed, ReadFailed };

// Reads a whole file. On ReadFailed, `out` holds the bytes read before the failure.
ReadStatus readWholeFile(const std::filesystem::path& path, std::string& out);

// Replaces a file by exactly these bytes: a temporary file in the same folder is written,
// flushed and renamed over the old one, so a crash or a full disk never leaves half a file.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

bool fileExists(const std::filesystem::path& path);

}  // namespace zub
