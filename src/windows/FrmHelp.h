#pragma once
// The instructions window: two lists of topics and the text of the topic clicked. Its "HotKeys"
// button puts the hot-keys card in its place.
#include <cstdint>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Host.h"
#include "windows/FrmHotkeys.h"
#include "windows/ScreenTwips.h"
#include "windows/WindowControls.h"

namespace zub {

class FrmHelp : public Form {
 public:
  static constexpr double kListFontSize = 9.75;   // "Arial Black"
  static constexpr double kTextFontSize = 9.75;   // "Arial"
  static constexpr double kButtonFontSize = 9;    // "Arial", bold

  FrmHelp(Host& host, ScreenInfo screen);

  // What the Info menu's Instructions does: opens the window and returns when it closes.
  void ShowModal();

  void Form_Load();
  void helper(std::int16_t num);
  void List1_Click();
  void List2_Click();
  void cmdOK_Click();
  void Command1_Click();

  Label Image1;
  ListBox List1, List2;
  Label Text1;  // multi-line text box
  Label cmdOK, Command1;

  FrmHotkeys frmHotkeys;

 private:
  Host& host_;
  ScreenInfo screen_;
};

}  // namespace zub
