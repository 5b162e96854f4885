#pragma once
// The outside updater: a separate program that puts the downloaded program file in place of
// the game's own once the game has closed.
#include <functional>

namespace zub {

class ZubUpdate {
 public:
  virtual ~ZubUpdate() = default;

  // Hands the downloaded program over; the game must close next. False when the updater could
  // not be started, so nothing will be replaced.
  virtual bool ApplyUpdate() = 0;

  // Raised when the updater wants the game to close.
  std::function<void()> ShutdownApp;
};

}  // namespace zub
