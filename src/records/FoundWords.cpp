/*
 * Appends found words to the program folder's log and checks for plain files there.
 */
#include "records/FoundWords.h"

#include "platform/FileIO.h"

namespace zub {

void LogFoundWord(const std::filesystem::path& folder, const std::string& word) {
  (void)appendToFile(folder / kFoundWordsFile, word + "\r\n");
}

bool FileExists(const std::filesystem::path& folder, const std::string& name) {
  const std::filesystem::path path = folder / name;
  const std::string file = path.filename().string();
  // A name ending in a separator gives an empty file name, which is refused here without asking
  // the file system.
  if (file.empty() || file.front() == '.') return false;
  std::error_code ec;
  // The error_code overload returns false instead of throwing when the path cannot be examined.
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace zub
