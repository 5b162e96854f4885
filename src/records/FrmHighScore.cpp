/*
 * Lays out the high-score list window in twips: ten numbered rows of name, score and quote, then
 * the High Word row, the caption label and the button. The constructor and Load both build this
 * blank design, so reloading the window clears any list it showed before.
 */
#include "records/FrmHighScore.h"

#include <string>

#include "platform/Controls.h"

namespace zub {
namespace {

// Every label is one row tall unless given a height.
constexpr int kRowHeight = 285;

Label place(std::string caption, int left, int top, int width, int height = kRowHeight) {
  return placedLabel(std::move(caption), left, top, width, height);
}

Label entryLabel(int left, int top, int width) {
  Label l = place("", left, top, width);
  // Entry labels take the system window colours, while the row numbers and captions are made
  // see-through.
  l.BackColor = FrmHighScore::kWindowBack;
  l.ForeColor = FrmHighScore::kWindowText;
  return l;
}

}  // namespace

FrmHighScore::FrmHighScore() {
  Caption = kCaption;
  Width = kClientWidth;
  Height = kClientHeight;
  design();
}

void FrmHighScore::design() {
  for (std::size_t k = 1; k <= 10; ++k) {
    // Rows sit 360 twips apart: row 1 at 120 and row 10 at 3360, which leaves the High Word line
    // at 3720 below them.
    const int top = 120 + static_cast<int>(k - 1) * 360;
    // Label1 counts from 0 and the entry arrays from 1, so k - 1 and k are the same row.
    Label1[k - 1] = place(std::to_string(k) + ".", 120, top, 375);
    Label1[k - 1].BackStyle = 0;
    lblName[k] = entryLabel(480, top, 2055);
    lblScore[k] = entryLabel(2520, top, 855);
    lblquote[k] = entryLabel(3360, top, 6135);
  }
  sizelabel = place("", 480, 3720, 3495);
  sizelabel.BackStyle = 0;
  Label3 = place("HighWord:", 5640, 3720, 945);
  Label3.BackStyle = 0;
  // Slot 11 is the High Word: the word itself in lblquote, its score in lblScore and its finder in
  // lblName.
  lblquote[11] = entryLabel(6600, 3720, 1815);
  lblScore[11] = entryLabel(8520, 3720, 855);
  Label2 = place("by:", 6720, 3960, 375);
  Label2.BackStyle = 0;
  lblName[11] = entryLabel(7080, 3960, 2295);
  cmdOK = place("Zub!", 4320, 3840, 1095, 375);
  BackColor = kBackColor;
}

void FrmHighScore::Load() {
  if (Loaded) return;
  design();  // a window loaded afresh shows no list and no caption
  Loaded = true;
  Form_Load();
}

void FrmHighScore::cmdOK_Click() {
  Hide();
  Unload();
}

}  // namespace zub
