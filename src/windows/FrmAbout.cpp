/*
 * Keeps the about window's state: label positions in twips, placement on the screen at first load,
 * and the link colours. The two links turn the hover colour while the mouse is over them and go
 * back when it moves over the form. Clicks open the home page, hand over to the update window, or
 * close; both the update and OK paths hide and unload the window.
 */
#include "windows/FrmAbout.h"

namespace zub {
namespace {

Label control(int left, int top, int width, int height, const char* caption) {
  Label l;
  l.Caption = caption;
  l.Left = left;
  l.Top = top;
  l.Width = width;
  l.Height = height;
  return l;
}

}  // namespace

FrmAbout::FrmAbout(Host& host, LinkOpener& links, FrmUpdate& frmUpdate, ScreenInfo screen, std::string homePage)
    : host_(host), links_(links), frmUpdate_(frmUpdate), screen_(std::move(screen)), homePage_(std::move(homePage)) {
  Caption = "About Zub!words";
  Width = 4545;
  Height = 1845;
  imgzub = control(360, 120, 3750, 540, "");
  downloads = control(240, 1080, 2175, 255, "Zub!words HomePage");
  update = control(2520, 1080, 2055, 255, "Check for Updates");
  cmdOK = control(0, 1440, 1095, 300, "Zub!");
  // BackStyle 0 makes the logo and both links transparent over the form.
  for (Label* l : {&imgzub, &downloads, &update}) l->BackStyle = 0;
}

void FrmAbout::ShowModal() {
  // Form_Load runs only on the first show after an unload, so reopening an already loaded window
  // keeps its place.
  if (!Loaded) {
    Loaded = true;
    Form_Load();
  }
  host_.showModal(*this);
}

void FrmAbout::Form_Load() {
  // Without screen info an empty default ScreenTwips is used for both the placement and the frame
  // width.
  const ScreenTwips screen = screen_ ? screen_() : ScreenTwips{};
  // A third of the free height above the window, two thirds below.
  const Placement p = placeOnScreen(screen, Width, Height, 1.0 / 3);
  Left = p.Left;
  Top = p.Top;
  // Centres OK across the outer width, frame included. With a frame of 120, for example, (4545 +
  // 120 - 1095) / 2 = 1785.
  cmdOK.Left = (Width + screen.FrameWidth - cmdOK.Width) / 2;
  downloads.ForeColor = update.ForeColor = kButtonText;
  notify();
}

void FrmAbout::downloads_MouseMove() {
  downloads.ForeColor = kLinkHover;
  notify();
}

void FrmAbout::update_MouseMove() {
  update.ForeColor = kLinkHover;
  notify();
}

// Moving over the bare form resets both links, which ends whichever hover colour was showing.
void FrmAbout::Form_MouseMove() {
  downloads.ForeColor = update.ForeColor = kButtonText;
  notify();
}

void FrmAbout::downloads_Click() { links_.openUrl(homePage_); }

void FrmAbout::update_Click() {
  Hide();
  frmUpdate_.Show();
  Unload();
}

void FrmAbout::cmdOK_Click() {
  Hide();
  Unload();
}

}  // namespace zub
