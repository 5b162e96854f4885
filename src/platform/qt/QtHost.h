#pragma once
// The desktop behind the game's Host: Qt's event loop, clocks, message boxes and sounds.
#include <QElapsedTimer>
#include <filesystem>
#include <functional>
#include <typeindex>
#include <unordered_map>

#include "platform/Host.h"
#include "platform/qt/HeldEnterFilter.h"
#include "platform/qt/SoundPlayer.h"

namespace zub {

class FormView;

class QtHost : public Host {
 public:
  // programFolder holds the wave files of sounds 0 and 9; empty means they stay silent. Made after
  // the QApplication: from here on a held Enter presses once in every window.
  explicit QtHost(std::filesystem::path programFolder = {});

  // How to build the view of each kind of window model.
  template <class Model>
  void registerView(std::function<FormView*(Model&)> make) {
    views_[std::type_index(typeid(Model))] = [make = std::move(make)](Form& f) { return make(static_cast<Model&>(f)); };
  }
  void showModal(Form& form) override;
  void showModeless(Form& form) override;
  // The view of a window shown without waiting, while it is up (for tests).
  FormView* viewOf(const Form& form) const;
  void doEvents() override;
  void doEventsIdle(double maxSeconds) override;
  void doEventsNoInput() override;
  double monotonicSeconds() override;
  double timeOfDay() override;
  MsgResult messageBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) override;
  void pause(double seconds) override;
  void playSound(int soundNumber, int clip) override;
  void endProgram() override;

  bool ended() const { return ended_; }
  SoundPlayer& sounds() { return sounds_; }

 private:
  FormView* makeView(Form& form);
  // Every window on screen redraws its model as it stands now.
  void showModels();

  QElapsedTimer clock_;
  HeldEnterFilter heldEnter_;
  bool ended_ = false;
  SoundPlayer sounds_;
  std::unordered_map<std::type_index, std::function<FormView*(Form&)>> views_;
  std::unordered_map<const Form*, FormView*> modeless_;
};

}  // namespace zub
