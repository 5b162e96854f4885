#pragma once
// The outside updater as the game starts it: the separate program zubupdate beside the game.
#include <filesystem>
#include <memory>
#include <string>

#include "windows/ZubUpdate.h"

namespace zub {

inline constexpr const char* kUpdaterProgramName = "zubupdate";

class DetachedUpdater : public ZubUpdate {
 public:
  // updater: the zubupdate program; program: the game's own program file; newProgram: the
  // downloaded file; pid: the game's process, which the updater waits out.
  DetachedUpdater(std::filesystem::path updater, std::filesystem::path program, std::filesystem::path newProgram,
                  long long pid);

  // Starts the updater on its own, outliving the game; false when it could not be started.
  bool ApplyUpdate() override;

 private:
  std::filesystem::path updater_, program_, newProgram_;
  long long pid_;
};

// The updater for this running game: zubupdate and the downloaded "zub!dezez.new" in the
// program's folder. Null when zubupdate is missing there or cannot be run.
std::unique_ptr<ZubUpdate> makeGameUpdater(const std::filesystem::path& folder);

}  // namespace zub
