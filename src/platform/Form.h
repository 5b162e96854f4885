#pragma once
// What every window model shares: its caption, place, whether it is loaded and shown, and the
// hook its view redraws on. A window shown modally stays up until its model hides or unloads.
#include <functional>
#include <string>

namespace zub {

class Form {
 public:
  virtual ~Form() = default;

  std::string Caption;  // Windows-1252
  int Left = 0, Top = 0, Width = 0, Height = 0;  // twips
  bool Loaded = false;
  bool Visible = false;

  void Hide() {
    Visible = false;
    notify();
  }
  void Unload() {
    Visible = false;
    Loaded = false;
    notify();
  }

  std::function<void()> changed;
  void notify() const {
    if (changed) changed();
  }
};

}  // namespace zub
