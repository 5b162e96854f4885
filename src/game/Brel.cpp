/*
 * Builds the main window's starting state. The high-score record gets a callback into the window's
 * own sound player. Every side-panel label starts from one helper that sets its caption, back
 * colour and back style. The click and search paths begin with slot 0 set to 0 and every other
 * slot set to -1.
 */
#include "game/Brel.h"

namespace zub {

namespace {
Label panelLabel(const char* caption, VbColor back = kButtonFace, int backStyle = 1) {
  Label l;
  l.Caption = caption;
  l.BackColor = back;
  l.BackStyle = backStyle;
  return l;
}
}  // namespace

Brel::Brel(Host& host, Randomizer& random, std::filesystem::path folder)
    : highScores(host, folder, [this](std::int16_t sound) { PlaySound(sound); }),
      host_(host),
      random_(random),
      folder_(std::move(folder)) {
  // The score and bonus captions sit on this green; the other labels keep the button-face colour
  // that the helper uses by default.
  constexpr VbColor kGreen = 0x00C000;
  endscore = panelLabel("Give Up");
  scorelabel = panelLabel("Score:", kGreen);
  scoreboard = panelLabel("0");
  scoreboard.BorderStyle = 1;
  bonuslabel = panelLabel("Bonus:", kGreen);
  bonuslabel.Visible = false;
  bonuswin = panelLabel("0");
  bonuswin.BorderStyle = 1;
  enter = panelLabel("Enter Word");
  clearword = panelLabel("Clear Word");
  txtInputWord = panelLabel("");
  lastword = panelLabel("");
  lastword.BorderStyle = 1;
  blahplace = panelLabel("", kButtonFace, 0);
  Label1 = panelLabel("Last Word", kButtonFace, 0);
  Label2 = panelLabel("Time", kButtonFace, 0);
  timeplace = panelLabel("0:00");
  timeplace.BorderStyle = 1;
  ClickPath.fill(-1);
  ClickPath[0] = 0;
  SearchPath.fill(-1);
  SearchPath[0] = 0;
}

}  // namespace zub
