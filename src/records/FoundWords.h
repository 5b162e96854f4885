#pragma once
// The found-words file and the file check of the program's folder.
#include <filesystem>
#include <string>

namespace zub {

inline constexpr const char* kFoundWordsFile = "wordsfound.txt";

// Appends the word and CR LF to wordsfound.txt (created when missing). A file that cannot be
// written leaves the word unlogged; the game goes on.
void LogFoundWord(const std::filesystem::path& folder, const std::string& word);

// True when a plain file of that name lies in the folder; folders and hidden files (names
// starting with a dot) do not count.
bool FileExists(const std::filesystem::path& folder, const std::string& name);

}  // namespace zub
