#pragma once
// The start-up window: the nine title letters that fly in while the dictionary loads.
#include <array>
#include <functional>

#include "platform/Controls.h"

namespace zub {

class FrmSplash {
 public:
  static constexpr int kClientWidth = 7320;   // twips
  static constexpr int kClientHeight = 4545;
  static constexpr const char* kTitle = "Zub!words";

  FrmSplash();

  // Shows the window without waiting.
  void Form_Load();
  void Show();
  void Hide();
  void Unload();

  std::array<Label, 9> lblName;
  Label loading;
  Label lblVersion;
  bool Visible = false;
  bool Loaded = false;

  std::function<void()> changed;  // the view redraws
  void notify() const {
    if (changed) changed();
  }
};

}  // namespace zub
