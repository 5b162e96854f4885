#pragma once
// The hot-keys card: the main window's buttons and keys with a line of explanation each. It opens
// where the instructions window stood and stays open beside the game.
#include <array>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Host.h"
#include "windows/ScreenTwips.h"

namespace zub {

class FrmHotkeys : public Form {
 public:
  static constexpr int kRows = 9;
  static constexpr const char* kFontFamily = "Bookman Old Style";
  static constexpr double kFontSize = 9.75;
  static constexpr int kFontWeight = 600;

  // instructions: the window whose place the card takes when it opens.
  FrmHotkeys(Host& host, const Form& instructions, ScreenInfo screen);
  ~FrmHotkeys() override;

  // Loads the card if needed (in the instructions window's place) and shows it without waiting.
  void Show();

  void Form_Load();
  void cmdOK_Click();

  Label Image1;
  // Row r: scorelet[2r] the key or button, scorelet[2r + 1] its explanation.
  std::array<Label, 2 * kRows> scorelet;
  Label cmdOK;

 private:
  Host& host_;
  const Form& instructions_;
  ScreenInfo screen_;
};

}  // namespace zub
