#pragma once
// A window that draws a model. Before the game opens a window or lets events run, the host asks
// every one of them to catch up with its model, so what stays on screen behind a message box or
// a wait is the game's state of that moment, not the state when the last handler began.
namespace zub {

class ModelView {
 public:
  virtual ~ModelView() = default;
  virtual void sync() = 0;
};

}  // namespace zub
