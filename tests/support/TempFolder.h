/*
 * Makes a uniquely named folder under the system's temp directory when constructed and deletes it,
 * with everything in it, when destroyed, so each test starts from an empty program folder. Files
 * are written, read and checked by name relative to it.
 */
#pragma once
// A fresh folder per test, removed afterwards: the program's folder of one test.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace zub::test {

class TempFolder {
 public:
  TempFolder() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("zubtest-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    // The folder gets back full owner rights first, so remove_all can enter it even if a test took
    // them away. The error_code forms keep the destructor from throwing.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

  void write(std::string_view name, std::string_view bytes) const {
    // Binary mode keeps bytes such as "\r\n" exactly as given, and trunc replaces any earlier
    // content.
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::string read(std::string_view name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    // A missing file fails to open and reads as an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  bool exists(std::string_view name) const { return std::filesystem::exists(path_ / name); }

 private:
  std::filesystem::path path_;
};

}  // namespace zub::test
