#pragma once
// A guard for steps that could block for good (an open of a named pipe): the test fails
// instead of hanging.
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

namespace zub::test {

// Runs the step on a thread of its own; false when it has not finished in time. A step that
// blocks is left behind, so it must own (share) everything it touches.
inline bool finishesWithin(std::chrono::seconds limit, std::function<void()> step) {
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> finished = done->get_future();
  std::thread([done, step = std::move(step)] {
    step();
    done->set_value();
  }).detach();
  return finished.wait_for(limit) == std::future_status::ready;
}

}  // namespace zub::test
