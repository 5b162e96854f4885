#pragma once
// A scripted desktop for tests: clocks that move only when events run, queued events that fire
// inside the game's waits, recorded message boxes with pre-set answers.
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/Host.h"
#include "platform/RandomSource.h"

namespace zub::test {

class FakeHost : public Host {
 public:
  struct Message {
    std::string text;
    MsgButtons buttons;
    MsgIcon icon;
    std::string title;
  };

  void doEvents() override {
    ++eventPasses;
    advance(step);
    std::deque<std::function<void()>> due;
    due.swap(queued);
    for (auto& e : queuedTimers) due.push_back(std::move(e));
    queuedTimers.clear();
    for (auto& e : due) e();
  }
  void doEventsIdle(double) override { doEvents(); }
  // Only the timer queue runs; queued input waits for the next full event pass.
  void doEventsNoInput() override {
    ++eventPasses;
    ++inputHeldPasses;
    advance(step);
    std::deque<std::function<void()>> due;
    due.swap(queuedTimers);
    for (auto& e : due) e();
  }
  double monotonicSeconds() override {
    readClock();
    return monotonic;
  }
  double timeOfDay() override {
    readClock();
    return dayTime;
  }
  MsgResult messageBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) override {
    messages.push_back({text, buttons, icon, title});
    if (onMessage) onMessage(messages.back());
    if (answers.empty()) return buttons == MsgButtons::Ok || buttons == MsgButtons::OkCancel ? MsgResult::Ok : MsgResult::Yes;
    const MsgResult r = answers.front();
    answers.pop_front();
    return r;
  }
  void pause(double seconds) override {
    ++pauses;
    advance(seconds);
  }
  void playSound(int soundNumber, int clip) override {
    sounds.push_back(soundNumber);
    clips.push_back(clip);
  }
  // A modal window runs the script given for its kind (which answers it through its handlers);
  // without one it is simply closed again.
  void showModal(Form& form) override {
    form.Loaded = true;
    form.Visible = true;
    shown.push_back(std::type_index(typeid(form)));
    const auto script = scripts.find(std::type_index(typeid(form)));
    if (script != scripts.end()) script->second(form);
    if (form.Visible) form.Hide();
  }
  void showModeless(Form& form) override {
    form.Loaded = true;
    form.Visible = true;
    shown.push_back(std::type_index(typeid(form)));
  }
  template <class Model>
  void answer(std::function<void(Model&)> script) {
    scripts[std::type_index(typeid(Model))] = [script = std::move(script)](Form& f) { script(static_cast<Model&>(f)); };
  }
  template <class Model>
  int timesShown() const {
    int n = 0;
    for (const auto& t : shown) n += t == std::type_index(typeid(Model));
    return n;
  }
  void endProgram() override { ++endCalls; }

  void readClock() {
    ++clockReadCount;
    if (clockReads) clockReads(*this);
  }
  void advance(double seconds) {
    monotonic += seconds;
    dayTime = std::fmod(dayTime + seconds, 86400.0);
  }

  double step = 0.01;  // seconds that pass in one event pass
  double monotonic = 1000.0;
  double dayTime = 12 * 3600.0;
  std::function<void(FakeHost&)> clockReads;  // runs whenever either clock is read
  int clockReadCount = 0;
  int eventPasses = 0;
  int endCalls = 0;
  std::deque<std::function<void()>> queued;        // input and timers: run by doEvents
  std::deque<std::function<void()>> queuedTimers;  // timers only: run by any event pass
  int inputHeldPasses = 0;
  std::deque<MsgResult> answers;
  std::vector<Message> messages;
  std::map<std::type_index, std::function<void(Form&)>> scripts;
  std::vector<std::type_index> shown;
  std::vector<int> sounds;
  std::vector<int> clips;
  int pauses = 0;
  std::function<void(const Message&)> onMessage;
};

// One scripted draw. A bare value serves a pick over any range; one made by pick() must be asked
// for over exactly its range.
struct ScriptedDraw {
  ScriptedDraw(float v) : value(v) {}  // implicit, so a list of bare values still reads as before
  ScriptedDraw(float v, std::int16_t r) : value(v), range(r) {}
  float value;
  std::int16_t range = 0;  // 0: any
};

// The draw that gives k out of a pick over n values (0 to n - 1), asked for over n values only.
inline ScriptedDraw pick(int k, int n) {
  return {(static_cast<float>(k) + 0.5f) / static_cast<float>(n), static_cast<std::int16_t>(n)};
}

// Draws from a list, then repeats the fallback (or, when varied, draws from a fixed-seed generator).
// A scripted draw asked for over another range than its own throws, so the test fails there.
class ScriptedRandom : public RandomSource {
 public:
  float next(std::int16_t range) override {
    if (draws.empty()) return varied ? std::uniform_real_distribution<float>(0.0f, 0.99999f)(engine) : fallback;
    const ScriptedDraw d = draws.front();
    draws.pop_front();
    if (d.range != 0 && d.range != range)
      throw std::logic_error("a draw scripted over " + std::to_string(d.range) + " values was asked for over " +
                             std::to_string(range));
    return d.value;
  }
  void seed(double seconds) override { seeds.push_back(seconds); }

  std::deque<ScriptedDraw> draws;
  float fallback = 0.0f;
  bool varied = false;
  std::mt19937 engine{12345};
  std::vector<double> seeds;
};

}  // namespace zub::test
