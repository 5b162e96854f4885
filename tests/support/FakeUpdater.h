#pragma once
// An outside updater that counts its hand-overs instead of replacing a program. It may refuse to
// start, and it may ask the game to close from inside ApplyUpdate, as the real one can.
#include "windows/ZubUpdate.h"

namespace zub::test {

class FakeUpdater : public ZubUpdate {
 public:
  explicit FakeUpdater(int& applied, bool starts = true, bool shutsDown = false)
      : applied_(applied), starts_(starts), shutsDown_(shutsDown) {}
  bool ApplyUpdate() override {
    ++applied_;
    if (shutsDown_ && ShutdownApp) ShutdownApp();
    return starts_;
  }

 private:
  int& applied_;
  bool starts_, shutsDown_;
};

}  // namespace zub::test
