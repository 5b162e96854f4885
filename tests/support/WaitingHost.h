#pragma once
// The fake desktop (recorded message boxes, instant waits) for tests where a real transfer runs on
// another thread: each pause really sleeps a little, so the transfer gets time to finish.
#include <QThread>

#include "support/FakeHost.h"

namespace zub::test {

class WaitingHost : public FakeHost {
 public:
  void pause(double seconds) override {
    FakeHost::pause(seconds);
    QThread::msleep(2);
  }
};

}  // namespace zub::test
