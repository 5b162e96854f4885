#pragma once
// The about window: the logo, a link to the maker's home page and one to the update window.
#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Host.h"
#include "windows/FrmUpdate.h"
#include "windows/LinkOpener.h"
#include "windows/ScreenTwips.h"

namespace zub {

class FrmAbout : public Form {
 public:
  static constexpr VbColor kLinkHover = 0xC000C0;

  // homePage: the address the first link opens (the build setting in the game).
  FrmAbout(Host& host, LinkOpener& links, FrmUpdate& frmUpdate, ScreenInfo screen, std::string homePage);

  // What the Info menu's About does: opens the window and returns when it closes.
  void ShowModal();

  void Form_Load();
  void downloads_MouseMove();
  void update_MouseMove();
  void Form_MouseMove();
  void downloads_Click();
  void update_Click();
  void cmdOK_Click();

  Label imgzub;     // the logo
  Label downloads;  // link: the home page
  Label update;     // link: the update window
  Label cmdOK;

 private:
  Host& host_;
  LinkOpener& links_;
  FrmUpdate& frmUpdate_;
  ScreenInfo screen_;
  std::string homePage_;
};

}  // namespace zub
