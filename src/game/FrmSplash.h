#pragma once
// The start-up window: the nine title letters that fly in while the dictionary loads.
#include <array>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace zub {

class FrmSplash : public Form {
 public:
  static constexpr int kClientWidth = 7320;   // twips
  static constexpr int kClientHeight = 4545;
  static constexpr const char* kTitle = "Zub!words";

  FrmSplash();

  // Shows the window without waiting.
  void Form_Load() { Show(); }
  void Show();

  std::array<Label, 9> lblName;
  Label loading;
  Label lblVersion;
};

}  // namespace zub
