#pragma once
// The desktop behind the game's Host: Qt's event loop, clocks and message boxes.
#include <QElapsedTimer>

#include "platform/Host.h"

namespace zub {

class QtHost : public Host {
 public:
  QtHost();
  void doEvents() override;
  void doEventsIdle(double maxSeconds) override;
  double monotonicSeconds() override;
  double timeOfDay() override;
  MsgResult messageBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) override;
  void pause(double seconds) override;
  void playSound(int soundNumber, int clip) override;
  void endProgram() override;

  bool ended() const { return ended_; }

 private:
  QElapsedTimer clock_;
  bool ended_ = false;
};

}  // namespace zub
